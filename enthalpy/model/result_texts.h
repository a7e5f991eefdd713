#pragma once
// The texts the window shows for a calculation, through the display patterns.

#include <array>
#include <string>

#include "enthalpy/model/mixture.h"

namespace enthalpy::model {

struct ResultTexts {
  std::array<std::string, kGasCount> molPercent;  // Text6(0..11)
  std::string totalPercent;                       // Text7: the shown percentages added up
  std::string enthalpyLower;                      // Text4(0)
  std::string enthalpyUpper;                      // Text4(1)
  std::string gain;                               // Text4(2)
  std::string enthalpyCompound;                   // Text5
  std::string meanCpCompound;                     // Text2(0)
  std::string meanCpMixture;                      // Text2(1): a number, "N/A" or empty
};

// Empty texts stand where a value was not computed, so no field keeps a value
// of an earlier mixture. A non-finite value also shows as an empty text.
ResultTexts FormatResults(const MixtureResult& result);

// Text26: the total of the amounts.
std::string TotalMolsText(float totalMols);

}  // namespace enthalpy::model
