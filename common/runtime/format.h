#pragma once
// Number-to-text conversion through a display pattern ("#,##0.00" and the
// like), and the plain conversion used to write a held value back into a field.

#include <string>
#include <string_view>

namespace common {

// Formats a number through a display pattern built from '#', '0', '.', ',' and
// "E+"/"E-" exponent parts. The decimal value of the argument (15 significant
// digits) is rounded half away from zero. A single-precision argument is
// widened to double first. A non-finite value gives an empty text.
std::string Format(double value, std::string_view pattern);
inline std::string Format(float value, std::string_view pattern) { return Format(static_cast<double>(value), pattern); }
inline std::string Format(int value, std::string_view pattern) { return Format(static_cast<double>(value), pattern); }

// Formats the text of a field: text that reads as a number (thousands
// separators allowed) is formatted as that number; other text comes back as is.
std::string FormatText(std::string_view text, std::string_view pattern);

// Plain number-to-text: shortest decimal form with at most 7 significant digits
// (single) or 15 (double), no grouping, no trailing zeros, scientific form
// ("1.234568E+07") where the fixed form would need more digits than that.
// A non-finite value gives an empty text.
std::string PlainText(float value);
std::string PlainText(double value);

// The same with a leading blank for a non-negative value, as the printed
// number and the runtime's Str conversion show it.
std::string PlainTextSigned(float value);
std::string PlainTextSigned(double value);

}  // namespace common
