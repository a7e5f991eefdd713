// Val, IsNumeric and the strict conversions on arbitrary text.
//
// Properties: Val is always finite; IsNumeric holds exactly when ToDouble has
// a value, which is finite; ToSingle is ToDouble rounded to single whenever
// that fits; on text the strict grammar accepts and that has no thousands
// separator, Val reads the same number; the plain texts of a strict value read
// back within their 15 (double) or 7 (single) significant digits.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzzing::Shown;

void CheckPlainText(double value) {
  const std::string text = common::PlainText(value);
  const std::optional<double> back = common::ToDouble(text);
  FUZZ_CHECK(back.has_value(), "PlainText(%.17g) = %s does not read back", value, Shown(text).c_str());
  FUZZ_CHECK(*back == value || std::fabs(*back - value) <= std::fabs(value) * 1e-14,
             "PlainText(%.17g) = %s reads back as %.17g", value, Shown(text).c_str(), *back);
  FUZZ_CHECK(common::Val(text) == *back, "Val and ToDouble differ on %s", Shown(text).c_str());

  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) return;
  const std::string singleText = common::PlainText(single);
  const std::optional<float> singleBack = common::ToSingle(singleText);
  FUZZ_CHECK(singleBack.has_value(), "PlainText(single %.9g) = %s does not read back", single,
             Shown(singleText).c_str());
  // Seven digits carry a single to within half a unit of the seventh digit,
  // and reading them back rounds to single once more (half a step, 2^-24 of
  // the value; a subnormal single's step is 2^-149).
  const double tolerance = std::fabs(single) * (5e-7 + 0x1p-24) * (1 + 1e-9) + 0x1p-149;
  FUZZ_CHECK(std::fabs(double{*singleBack} - double{single}) <= tolerance,
             "PlainText(single %.9g) = %s reads back as %.9g", single, Shown(singleText).c_str(), *singleBack);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double lenient = common::Val(text);
  FUZZ_CHECK(std::isfinite(lenient), "Val(%s) = %g", Shown(text).c_str(), lenient);

  const std::optional<double> strict = common::ToDouble(text);
  FUZZ_CHECK(common::IsNumeric(text) == strict.has_value(), "IsNumeric and ToDouble disagree on %s",
             Shown(text).c_str());
  const std::optional<float> single = common::ToSingle(text);
  if (!strict) {
    FUZZ_CHECK(!single.has_value(), "ToSingle reads %s, ToDouble does not", Shown(text).c_str());
    return 0;
  }
  FUZZ_CHECK(std::isfinite(*strict), "ToDouble(%s) = %g", Shown(text).c_str(), *strict);
  const float rounded = static_cast<float>(*strict);
  if (std::isfinite(rounded)) {
    FUZZ_CHECK(single.has_value() && *single == rounded, "ToSingle(%s) is not ToDouble rounded to single",
               Shown(text).c_str());
  } else {
    FUZZ_CHECK(!single.has_value(), "ToSingle(%s) gives a value that does not fit single", Shown(text).c_str());
  }
  if (text.find(',') == std::string_view::npos) {
    FUZZ_CHECK(lenient == *strict, "Val(%s) = %.17g but ToDouble gives %.17g", Shown(text).c_str(), lenient,
               *strict);
  }
  CheckPlainText(*strict);
  return 0;
}
