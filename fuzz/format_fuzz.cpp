// Format and FormatText with every display pattern the programs use, and
// Format with arbitrary patterns.
//
// Input: the first byte picks what is tried, the second the pattern; the rest
// is the number (eight bytes of a double) or the text of a field.
//
// Properties: a non-finite number gives an empty text; a pattern in use never
// shows anything but digits, sign, point, comma and exponent (so never "nan"
// or "inf"); Val of the text (separators dropped) is the number rounded to the
// pattern's last decimal, within half a unit of it; FormatText formats exactly
// the texts that read as numbers and gives back the others; Format is
// deterministic, for arbitrary patterns too.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzzing::Shown;

// The display patterns found in the programs' sources.
constexpr std::string_view kPatterns[] = {
    "#####", "####.#", "####.###", "###,###,###.#", "###,###,###.#0", "###,##0.00", "###.##", "###.###",
    "###.#0", "###.#00", "###.00", "###.0000", "###0.000", "##,###.", "##,###.#", "##,###.##0", "##,###.#00",
    "##,###.0", "##,##0.", "##,##0.0", "##,##0.00", "##,##0.0000", "##.#", "##.###", "##.##0", "##.#0",
    "##.000", "##0.#", "##0.##", "##0.###", "##0.#00", "##0.00", "##0.000", "##0.0000", "#,###,###.###",
    "#,###.", "#,###.#", "#,###.##", "#,###.###", "#,###.0", "#,###.000", "#,###.0000", "#,##0", "#,##0.",
    "#,##0.#", "#,##0.##", "#,##0.###", "#,##0.0", "#,##0.00", "#0.###", "#0.#####", "#0.######", "#0.#0",
    "#0.0#", "#0.00", "#0.00#", ".00", ".0000", "0", "0.", "0.######", "0.###E+###", "0.0", "0.00", "0.000",
    "0.0000", "0.00000000000000E+00", "0.000E+##", "0.000E+0", "0.000E+00", "00",
};
constexpr std::size_t kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

double DoubleFrom(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[sizeof(double)] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Decimal places of the pattern's mantissa.
int Decimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int places = 0;
  for (std::size_t i = point + 1; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i) ++places;
  return places;
}

void CheckPatternInUse(double value, std::string_view pattern) {
  const std::string text = common::Format(value, pattern);
  FUZZ_CHECK(common::Format(value, pattern) == text, "Format(%.17g, %s) differs between calls", value,
             Shown(pattern).c_str());
  if (!std::isfinite(value)) {
    FUZZ_CHECK(text.empty(), "Format(%g, %s) = %s", value, Shown(pattern).c_str(), Shown(text).c_str());
    return;
  }
  FUZZ_CHECK(text.find_first_not_of("0123456789-+.,E") == std::string::npos, "Format(%.17g, %s) = %s", value,
             Shown(pattern).c_str(), Shown(text).c_str());
  // Beyond this the 15 digits rounded up may not fit a double any more.
  if (std::fabs(value) > 1e300) return;
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  const double back = common::Val(digits);
  double unit = std::pow(10.0, -Decimals(pattern));
  const std::size_t exponent = digits.find('E');
  if (exponent != std::string::npos) unit *= std::pow(10.0, std::stod(digits.substr(exponent + 1)));
  // Half a unit of the last decimal, plus the rounding of the number to 15
  // significant digits that comes first.
  const double tolerance = unit * 0.5 * (1 + 1e-12) + std::fabs(value) * 1e-14 + 1e-300;
  FUZZ_CHECK(std::fabs(back - value) <= tolerance, "Format(%.17g, %s) = %s reads back as %.17g", value,
             Shown(pattern).c_str(), Shown(text).c_str(), back);
}

void CheckFieldText(std::string_view text, std::string_view pattern) {
  const std::string shown = common::FormatText(text, pattern);
  const std::optional<double> number = common::ToDouble(text);
  if (number) {
    FUZZ_CHECK(shown == common::Format(*number, pattern), "FormatText(%s, %s) = %s is not the number formatted",
               Shown(text).c_str(), Shown(pattern).c_str(), Shown(shown).c_str());
    CheckPatternInUse(*number, pattern);
  } else {
    FUZZ_CHECK(shown == text, "FormatText(%s, %s) = %s changed a text that is not a number", Shown(text).c_str(),
               Shown(pattern).c_str(), Shown(shown).c_str());
  }
}

// An arbitrary pattern (the input up to the first NUL) and number.
void CheckAnyPattern(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\0');
  const std::string_view pattern = input.substr(0, end);
  const double value = end == std::string_view::npos ? 0.0 : DoubleFrom(data + end + 1, size - end - 1);
  const std::string text = common::Format(value, pattern);
  FUZZ_CHECK(common::Format(value, pattern) == text, "Format(%.17g, %s) differs between calls", value,
             Shown(pattern).c_str());
  if (!std::isfinite(value)) {
    FUZZ_CHECK(text.empty(), "Format(%g, %s) = %s", value, Shown(pattern).c_str(), Shown(text).c_str());
  } else if (!fuzzing::ShowsNonFinite(pattern)) {
    FUZZ_CHECK(!fuzzing::ShowsNonFinite(text), "Format(%.17g, %s) = %s", value, Shown(pattern).c_str(),
               Shown(text).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view pattern = kPatterns[data[1] % kPatternCount];
  switch (data[0] % 4) {
    case 0:
    case 1:
      CheckPatternInUse(DoubleFrom(data + 2, size - 2), pattern);
      break;
    case 2:
      CheckFieldText(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), pattern);
      break;
    default:
      CheckAnyPattern(data + 1, size - 1);
      break;
  }
  return 0;
}
