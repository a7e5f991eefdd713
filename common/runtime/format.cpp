#include "common/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/runtime/val.h"

namespace common {

namespace {

// The decimal value of a double as 15 significant digits, value = 0.d x 10^point,
// kept in a small fixed buffer: Format runs for every field on every keystroke.
struct Digits {
  char d[24];
  int count = 0;  // significant digits held; positions past them read as '0'
  int point = 0;  // position of the decimal point relative to the first digit
  char At(int i) const { return (i >= 0 && i < count) ? d[i] : '0'; }
  bool AllZero() const {
    for (int i = 0; i < count; ++i) {
      if (d[i] != '0') return false;
    }
    return true;
  }
};

Digits ToDecimal(double magnitude) {
  Digits result;
  if (magnitude == 0) {
    result.d[0] = '0';
    result.count = 1;
    result.point = 1;
    return result;
  }
  // d.dddddddddddddde[+-]xx. The shortest form that reads back is cheaper to
  // produce; when it has at most 15 significant digits it is the 15-digit
  // rounding itself (it lies within half a unit of the 15th digit of the value)
  // for every normal double; subnormals carry too few bits for that.
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  char* e = std::find(buffer, end, 'e');
  if (e - buffer > 16 || magnitude < std::numeric_limits<double>::min()) {
    end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    e = std::find(buffer, end, 'e');
  }
  result.d[0] = buffer[0];
  result.count = 1;
  for (const char* c = buffer + 2; c < e; ++c) result.d[result.count++] = *c;
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  result.point = exponent + 1;
  return result;
}

// Rounds half away from zero so that at most `keep` significant digits remain
// (none when keep <= 0, which may still round up to a single 1). A carry moves
// the point one place right.
Digits RoundDigits(Digits digits, int keep) {
  if (keep >= digits.count) return digits;
  if (keep < 0) {
    digits.count = 0;
    return digits;
  }
  const bool roundUp = digits.d[keep] >= '5';
  digits.count = keep;
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && digits.d[i] == '9') {
      digits.d[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits.d[i];
    } else {
      for (int j = digits.count; j > 0; --j) digits.d[j] = digits.d[j - 1];
      digits.d[0] = '1';
      ++digits.count;
      ++digits.point;
    }
  }
  return digits;
}

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

// The placeholder layout of a fixed-point pattern (or of a mantissa).
struct FixedLayout {
  int minIntegerDigits = 0;  // integer digits always shown (from the '0' placeholders)
  bool grouping = false;     // ',' among the integer placeholders
  bool hasPoint = false;
  int decimals = 0;          // placeholders right of the point
  int minDecimals = 0;       // up to the last '0' right of the point
  int integerPlaceholders = 0;
};

FixedLayout ParseFixed(std::string_view pattern) {
  FixedLayout layout;
  const std::size_t point = pattern.find('.');
  const std::string_view integerPart = pattern.substr(0, point);
  int placeholdersFromRight = 0;
  for (std::size_t i = integerPart.size(); i-- > 0;) {
    const char c = integerPart[i];
    if (IsPlaceholder(c)) {
      ++placeholdersFromRight;
      if (c == '0') layout.minIntegerDigits = placeholdersFromRight;
    } else if (c == ',') {
      layout.grouping = true;
    }
  }
  layout.integerPlaceholders = placeholdersFromRight;
  if (point != std::string_view::npos) {
    layout.hasPoint = true;
    const std::string_view fraction = pattern.substr(point + 1);
    for (char c : fraction) {
      if (!IsPlaceholder(c)) continue;
      ++layout.decimals;
      if (c == '0') layout.minDecimals = layout.decimals;
    }
  }
  return layout;
}

// Appends integer and fraction digits by the layout: leading zeros of the
// integer part dropped (padded back to the '0' placeholders), thousands
// grouped, trailing decimal zeros shown only as far as the last '0' placeholder.
void LayOut(const FixedLayout& layout, const Digits& digits, std::string& out) {
  const int integerCount = std::max(digits.point, 0);
  int first = 0;
  while (first < integerCount && digits.At(first) == '0') ++first;
  const int significant = integerCount - first;
  const int shown = std::max(significant, layout.minIntegerDigits);
  for (int k = 0; k < shown; ++k) {
    if (layout.grouping && k > 0 && (shown - k) % 3 == 0) out += ',';
    const int padding = shown - significant;
    out += k < padding ? '0' : digits.At(first + k - padding);
  }
  if (!layout.hasPoint) return;
  out += '.';
  int last = layout.decimals;
  while (last > layout.minDecimals && digits.At(digits.point + last - 1) == '0') --last;
  for (int i = 0; i < last; ++i) out += digits.At(digits.point + i);
}

std::string FormatFixed(double value, std::string_view pattern) {
  const FixedLayout layout = ParseFixed(pattern);
  const Digits decimal = ToDecimal(std::fabs(value));
  const Digits rounded = RoundDigits(decimal, decimal.point + layout.decimals);
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(rounded.point, 1) * 4 / 3 + layout.decimals + 3));
  if (value < 0 && !rounded.AllZero()) text += '-';
  LayOut(layout, rounded, text);
  return text;
}

std::string FormatScientific(double value, std::string_view pattern, std::size_t ePosition) {
  const std::string_view mantissaPattern = pattern.substr(0, ePosition);
  const char exponentSign = pattern[ePosition + 1];
  const std::string_view exponentPattern = pattern.substr(ePosition + 2);
  FixedLayout layout = ParseFixed(mantissaPattern);
  int minExponentDigits = 0;
  for (char c : exponentPattern) {
    if (c == '0') ++minExponentDigits;
  }
  const int integerDigits = layout.integerPlaceholders > 0 ? layout.integerPlaceholders : 1;

  Digits mantissa;
  int exponent = 0;
  if (value == 0) {
    mantissa.count = 0;
    mantissa.point = integerDigits;
  } else {
    const Digits decimal = ToDecimal(std::fabs(value));
    mantissa = RoundDigits(decimal, integerDigits + layout.decimals);
    exponent = mantissa.point - integerDigits;
    mantissa.point = integerDigits;
    // A non-zero mantissa always shows its first digit.
    layout.minIntegerDigits = std::max(layout.minIntegerDigits, 1);
  }
  std::string text;
  if (value < 0) text += '-';
  LayOut(layout, mantissa, text);

  text += pattern[ePosition];
  if (exponent < 0) {
    text += '-';
  } else if (exponentSign == '+') {
    text += '+';
  }
  char exponentDigits[16];
  const char* end = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, std::abs(exponent)).ptr;
  const int width = static_cast<int>(end - exponentDigits);
  for (int pad = std::max(minExponentDigits, 1) - width; pad > 0; --pad) text += '0';
  text.append(exponentDigits, static_cast<std::size_t>(end - exponentDigits));
  return text;
}

std::size_t FindExponent(std::string_view pattern) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if ((pattern[i] == 'E' || pattern[i] == 'e') && (pattern[i + 1] == '+' || pattern[i + 1] == '-')) return i;
  }
  return std::string_view::npos;
}

// Digits of a value rounded to `significant` digits, with the decimal exponent.
std::string PlainDigits(double value, int significant, bool leadingBlank) {
  if (!std::isfinite(value)) return std::string();
  if (value == 0) return leadingBlank ? " 0" : "0";
  char buffer[48];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                            significant - 1).ptr;
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
  const int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string body;
  if (exponent >= significant || exponent < -5) {
    body = digits.substr(0, 1);
    if (digits.size() > 1) body += '.' + digits.substr(1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body += exponentText;
  } else if (exponent < 0) {
    body = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const std::size_t integerCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerCount) {
      body = digits + std::string(integerCount - digits.size(), '0');
    } else {
      body = digits.substr(0, integerCount) + '.' + digits.substr(integerCount);
    }
  }
  if (value < 0) return '-' + body;
  return leadingBlank ? ' ' + body : body;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return std::string();
  const std::size_t ePosition = FindExponent(pattern);
  if (ePosition != std::string_view::npos) return FormatScientific(value, pattern, ePosition);
  return FormatFixed(value, pattern);
}

std::string FormatText(std::string_view text, std::string_view pattern) {
  const std::optional<double> number = ToDouble(text);
  if (!number) return std::string(text);
  return Format(*number, pattern);
}

std::string PlainText(float value) { return PlainDigits(value, 7, false); }
std::string PlainText(double value) { return PlainDigits(value, 15, false); }
std::string PlainTextSigned(float value) { return PlainDigits(value, 7, true); }
std::string PlainTextSigned(double value) { return PlainDigits(value, 15, true); }

}  // namespace common
