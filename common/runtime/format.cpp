#include "common/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/runtime/val.h"

namespace common {

namespace {

// The decimal value of a double as 15 significant digits: value = 0.digits x 10^point.
struct Decimal {
  std::string digits;  // significant digits, no leading zeros unless the value is 0
  int point = 0;       // position of the decimal point relative to the first digit
};

Decimal ToDecimal(double magnitude) {
  Decimal result;
  if (magnitude == 0) {
    result.digits = "0";
    result.point = 1;
    return result;
  }
  // d.dddddddddddddde[+-]xx
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
  char* e = std::find(buffer, end, 'e');
  result.digits.reserve(15);
  result.digits.push_back(buffer[0]);
  result.digits.append(buffer + 2, e);
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  result.point = exponent + 1;
  return result;
}

// Rounds the decimal half away from zero so that only `keep` digits remain
// (keep may be <= 0). Returns the kept digits; `point` may grow on a carry.
std::string RoundDigits(const Decimal& decimal, int keep, int& point) {
  point = decimal.point;
  if (keep < 0) return std::string();
  std::string digits = decimal.digits;
  if (keep >= static_cast<int>(digits.size())) {
    digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    return digits;
  }
  const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++point;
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

std::string GroupThousands(const std::string& integerDigits) {
  std::string grouped;
  const int n = static_cast<int>(integerDigits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += integerDigits[static_cast<std::size_t>(i)];
  }
  return grouped;
}

// Writes integer and fraction digits by the layout; `digits` holds the rounded
// significant digits and `point` where the decimal point falls among them.
std::string LayOut(const FixedLayout& layout, const std::string& digits, int point) {
  std::string integerDigits;
  std::string fractionDigits;
  for (int i = 0; i < point; ++i) {
    integerDigits += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  }
  for (int i = 0; i < layout.decimals; ++i) {
    const int index = point + i;
    fractionDigits +=
        (index >= 0 && index < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(index)] : '0';
  }
  // Leading zeros of the integer part are not significant.
  const std::size_t firstNonZero = integerDigits.find_first_not_of('0');
  integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
  if (static_cast<int>(integerDigits.size()) < layout.minIntegerDigits) {
    integerDigits.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integerDigits.size(), '0');
  }
  // Trailing decimal zeros are shown only as far as the last '0' placeholder.
  while (static_cast<int>(fractionDigits.size()) > layout.minDecimals && fractionDigits.back() == '0') {
    fractionDigits.pop_back();
  }
  std::string text = layout.grouping ? GroupThousands(integerDigits) : integerDigits;
  if (layout.hasPoint) text += '.' + fractionDigits;
  return text;
}

bool AllZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

std::string FormatFixed(double value, std::string_view pattern) {
  const FixedLayout layout = ParseFixed(pattern);
  const Decimal decimal = ToDecimal(std::fabs(value));
  int point = 0;
  const std::string digits = RoundDigits(decimal, decimal.point + layout.decimals, point);
  const std::string body = LayOut(layout, digits, point);
  const bool negative = value < 0 && !AllZero(digits);
  return negative ? '-' + body : body;
}

std::string FormatScientific(double value, std::string_view pattern, std::size_t ePosition) {
  const std::string_view mantissaPattern = pattern.substr(0, ePosition);
  const char exponentSign = pattern[ePosition + 1];
  const std::string_view exponentPattern = pattern.substr(ePosition + 2);
  const FixedLayout layout = ParseFixed(mantissaPattern);
  int minExponentDigits = 0;
  for (char c : exponentPattern) {
    if (c == '0') ++minExponentDigits;
  }
  const int integerDigits = layout.integerPlaceholders > 0 ? layout.integerPlaceholders : 1;

  const Decimal decimal = ToDecimal(std::fabs(value));
  std::string mantissaDigits;
  int exponent = 0;
  if (value == 0) {
    mantissaDigits = std::string(static_cast<std::size_t>(integerDigits + layout.decimals), '0');
  } else {
    int point = 0;
    mantissaDigits = RoundDigits(decimal, integerDigits + layout.decimals, point);
    if (static_cast<int>(mantissaDigits.size()) > integerDigits + layout.decimals) mantissaDigits.pop_back();
    exponent = point - integerDigits;
  }
  FixedLayout mantissaLayout = layout;
  mantissaLayout.minIntegerDigits = std::max(layout.minIntegerDigits, value == 0 ? layout.minIntegerDigits : 1);
  std::string text = LayOut(mantissaLayout, mantissaDigits, integerDigits);
  if (value < 0) text.insert(0, 1, '-');

  text += pattern[ePosition];
  if (exponent < 0) {
    text += '-';
  } else if (exponentSign == '+') {
    text += '+';
  }
  std::string exponentDigits = std::to_string(std::abs(exponent));
  const int width = std::max(minExponentDigits, 1);
  if (static_cast<int>(exponentDigits.size()) < width) {
    exponentDigits.insert(0, static_cast<std::size_t>(width) - exponentDigits.size(), '0');
  }
  return text + exponentDigits;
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
