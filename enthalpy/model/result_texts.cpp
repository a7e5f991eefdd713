#include "enthalpy/model/result_texts.h"

#include "common/runtime/format.h"
#include "common/runtime/val.h"

namespace enthalpy::model {

ResultTexts FormatResults(const MixtureResult& result) {
  ResultTexts texts;
  if (result.molPercent) {
    // The total adds the percentages as shown, rounded, not the exact shares.
    texts.totalPercent = std::string("0");  // (a move: GCC 12 misreports assigning a literal)
    for (int i = 0; i < kGasCount; ++i) {
      texts.molPercent[i] = common::Format((*result.molPercent)[i], "##0.#00");
      texts.totalPercent =
          common::Format(common::Val(texts.totalPercent) + common::Val(texts.molPercent[i]), "###.#00");
    }
  }
  constexpr const char* kEnthalpyPattern = "###,###,###.#0";
  texts.enthalpyCompound = common::Format(result.enthalpyCompound, kEnthalpyPattern);
  texts.enthalpyLower = common::Format(result.enthalpyLower, kEnthalpyPattern);
  texts.enthalpyUpper = common::Format(result.enthalpyUpper, kEnthalpyPattern);
  texts.gain = common::Format(result.gain, kEnthalpyPattern);
  if (result.meanCpCompound) texts.meanCpCompound = common::Format(*result.meanCpCompound, "##.000");
  if (result.meanCpMixture) {
    texts.meanCpMixture = common::Format(*result.meanCpMixture, "##.000");
  } else if (result.meanCpMixtureNotApplicable) {
    texts.meanCpMixture = "N/A";
  }
  return texts;
}

std::string TotalMolsText(float totalMols) { return common::Format(totalMols, "##,###.#00"); }

}  // namespace enthalpy::model
