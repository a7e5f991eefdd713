#pragma once
// Text-to-number conversions: the lenient Val used to read most fields, the
// IsNumeric test and the strict conversions that follow it.

#include <optional>
#include <string_view>

namespace common {

// Reads the longest leading part of the text that forms a number (sign, digits,
// one decimal point, optional exponent); blanks, tabs and line feeds are
// skipped wherever they stand; a comma ends the number; no number gives 0.
// A number too large for double gives 0 rather than infinity.
double Val(std::string_view text);

// True when the whole text (blanks around it allowed, thousands separators
// allowed) converts to a finite number.
bool IsNumeric(std::string_view text);

// Strict conversion of the whole text to double; nothing when it is not a number.
std::optional<double> ToDouble(std::string_view text);

// Strict conversion rounded to single; nothing when it is not a number or
// does not fit in single precision.
std::optional<float> ToSingle(std::string_view text);

}  // namespace common
