#include "common/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Exact powers of ten in extended precision (10^27 is the last exact one).
constexpr long double kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The fifteen significant digits of a magnitude between 1e-13 and 1e15 by
// scaling in extended precision: the scaled value is off by far less than
// 1e-3, so its rounding to an integer is the correctly rounded decimal value
// unless its fraction lies within that distance of one half, where the exact
// conversion decides. Returns false when it cannot decide.
bool FastDecimal(double magnitude, Digits& result) {
  if (std::numeric_limits<long double>::digits < 64 || !(magnitude >= 1e-13 && magnitude < 1e15)) return false;
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  // An estimate of floor(log10(magnitude)), corrected below.
  int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 14 - exponent;
    if (scale < 0 || scale > 27) return false;
    const long double scaled = static_cast<long double>(magnitude) * kPowersOfTen[scale];
    if (scaled >= 1e15L) {
      ++exponent;
      continue;
    }
    if (scaled < 1e14L) {
      --exponent;
      continue;
    }
    long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5L) < 1e-3L) return false;
    if (fraction > 0.5L) whole += 1;
    auto digits = static_cast<std::uint64_t>(whole);
    if (digits == 1000000000000000ull) {
      digits = 100000000000000ull;
      ++exponent;
    }
    for (int i = 14; i >= 0; --i) {
      result.d[i] = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
    result.count = 15;
    result.point = exponent + 1;
    return true;
  }
  return false;
}

Digits ToDecimal(double magnitude) {
  Digits result;
  if (magnitude == 0) {
    result.d[0] = '0';
    result.count = 1;
    result.point = 1;
    return result;
  }
  if (FastDecimal(magnitude, result)) return result;
  // d.dddddddddddddde[+-]xx, correctly rounded to 15 significant digits.
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
  char* e = std::find(buffer, end, 'e');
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

FixedLayout ParseFixedUncached(std::string_view pattern) {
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
// The layouts of the last patterns used: the programs pass a handful of
// patterns over and over, so parsing each once saves a good part of a call.
FixedLayout ParseFixed(std::string_view pattern) {
  struct Entry {
    char text[24];
    std::size_t size = 0;
    FixedLayout layout;
  };
  constexpr std::size_t kEntries = 16;
  thread_local Entry cache[kEntries];
  thread_local std::size_t nextSlot = 0;
  if (pattern.size() > sizeof Entry::text) return ParseFixedUncached(pattern);
  for (const Entry& entry : cache) {
    if (entry.size == pattern.size() && pattern.size() > 0 &&
        std::memcmp(entry.text, pattern.data(), pattern.size()) == 0) {
      return entry.layout;
    }
  }
  Entry& slot = cache[nextSlot];
  nextSlot = (nextSlot + 1) % kEntries;
  std::memcpy(slot.text, pattern.data(), pattern.size());
  slot.size = pattern.size();
  slot.layout = ParseFixedUncached(pattern);
  return slot.layout;
}

// Characters that LayOut may write for these digits.
std::size_t LayOutSize(const FixedLayout& layout, const Digits& digits) {
  const int integerDigits = std::max({digits.point, layout.minIntegerDigits, 0});
  return static_cast<std::size_t>(integerDigits + integerDigits / 3 + layout.decimals + 2);
}

char* LayOut(const FixedLayout& layout, const Digits& digits, char* out) {
  const int integerCount = std::max(digits.point, 0);
  int first = 0;
  while (first < integerCount && digits.At(first) == '0') ++first;
  const int significant = integerCount - first;
  const int shown = std::max(significant, layout.minIntegerDigits);
  const int padding = shown - significant;
  for (int k = 0; k < shown; ++k) {
    if (layout.grouping && k > 0 && (shown - k) % 3 == 0) *out++ = ',';
    *out++ = k < padding ? '0' : digits.At(first + k - padding);
  }
  if (!layout.hasPoint) return out;
  *out++ = '.';
  int last = layout.decimals;
  while (last > layout.minDecimals && digits.At(digits.point + last - 1) == '0') --last;
  for (int i = 0; i < last; ++i) *out++ = digits.At(digits.point + i);
  return out;
}

// Appends the laid-out digits: on the stack for every ordinary case, with
// one allocation for the result.
void LayOut(const FixedLayout& layout, const Digits& digits, std::string& out) {
  const std::size_t size = LayOutSize(layout, digits);
  char local[128];
  if (size <= sizeof local) {
    out.append(local, static_cast<std::size_t>(LayOut(layout, digits, local) - local));
    return;
  }
  std::string buffer(size, '\0');
  buffer.resize(static_cast<std::size_t>(LayOut(layout, digits, buffer.data()) - buffer.data()));
  out += buffer;
}

std::string FormatFixed(double value, std::string_view pattern) {
  const FixedLayout layout = ParseFixed(pattern);
  const Digits decimal = ToDecimal(std::fabs(value));
  const Digits rounded = RoundDigits(decimal, decimal.point + layout.decimals);
  std::string text;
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
