#include "common/runtime/format.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Powers of ten up to 10^22, the last one that times a 53-bit significand
// still fits in 128 bits.
constexpr unsigned __int128 PowerOfTen(int n) {
  unsigned __int128 power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}
constexpr int kMostExactScale = 22;
constexpr auto kPowersOfTen = [] {
  std::array<unsigned __int128, kMostExactScale + 1> powers{};
  for (int n = 0; n <= kMostExactScale; ++n) powers[static_cast<std::size_t>(n)] = PowerOfTen(n);
  return powers;
}();

// Writes the 15 digits of 10^14 <= n < 10^15 two at a time, in two independent
// halves, so that the divisions do not wait on each other.
void WriteFifteenDigits(std::uint64_t n, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  auto high = static_cast<std::uint32_t>(n / 100000000);  // 7 digits
  auto low = static_cast<std::uint32_t>(n % 100000000);   // 8 digits
  for (int i = 14; i > 7; i -= 2) {
    std::memcpy(out + i - 1, kPairs + 2 * (low % 100), 2);
    low /= 100;
  }
  for (int i = 6; i > 0; i -= 2) {
    std::memcpy(out + i - 1, kPairs + 2 * (high % 100), 2);
    high /= 100;
  }
  out[0] = static_cast<char>('0' + high);
}

// The fifteen significant digits of a magnitude between 1e-8 and 1e15, exactly,
// in integers: the magnitude is m * 2^-shift, so its scaled value
// m * 10^scale * 2^-shift splits into a whole part and an exact remainder that
// decides the rounding. An exact tie is left to the general conversion, which
// rounds it to even. Returns false when it does not decide.
bool FastDecimal(double magnitude, Digits& result) {
  if (!(magnitude >= 1e-8 && magnitude < 1e15)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biasedExponent = static_cast<int>(bits >> 52);
  const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biasedExponent;  // magnitude = significand * 2^-shift, 1 <= shift <= 80 here
  // An estimate of floor(log10(magnitude)), corrected below.
  int exponent = static_cast<int>(std::floor((biasedExponent - 1023) * 0.30102999566398119521));
  constexpr std::uint64_t kLeast = 100000000000000ull;  // 10^14
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 14 - exponent;
    if (scale < 0 || scale > kMostExactScale) return false;
    const unsigned __int128 scaled = significand * kPowersOfTen[static_cast<std::size_t>(scale)];
    const unsigned __int128 whole = scaled >> shift;
    if (whole >= 10 * kLeast) {
      ++exponent;
      continue;
    }
    if (whole < kLeast) {
      --exponent;
      continue;
    }
    const unsigned __int128 remainder = scaled - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (remainder == half) return false;
    auto digits = static_cast<std::uint64_t>(whole) + (remainder > half ? 1 : 0);
    if (digits == 10 * kLeast) {
      digits = kLeast;
      ++exponent;
    }
    WriteFifteenDigits(digits, result.d);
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
// the point one place right. Works in place: the digits were just written a
// byte pair at a time, and copying them whole would wait on those writes.
void RoundDigits(Digits& digits, int keep) {
  if (keep >= digits.count) return;
  if (keep < 0) {
    digits.count = 0;
    return;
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

std::size_t FindExponent(std::string_view pattern) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if ((pattern[i] == 'E' || pattern[i] == 'e') && (pattern[i + 1] == '+' || pattern[i + 1] == '-')) return i;
  }
  return std::string_view::npos;
}

// All that Format needs to know of a pattern.
struct PatternLayout {
  FixedLayout number;  // the whole pattern, or the mantissa of a scientific one
  bool scientific = false;
  char exponentLetter = 'E';
  bool exponentPlus = false;  // "E+" shows the sign of a positive exponent too
  int minExponentDigits = 0;
};

PatternLayout ParsePatternUncached(std::string_view pattern) {
  PatternLayout layout;
  const std::size_t e = FindExponent(pattern);
  if (e == std::string_view::npos) {
    layout.number = ParseFixedUncached(pattern);
    return layout;
  }
  layout.number = ParseFixedUncached(pattern.substr(0, e));
  layout.scientific = true;
  layout.exponentLetter = pattern[e];
  layout.exponentPlus = pattern[e + 1] == '+';
  for (char c : pattern.substr(e + 2)) {
    if (c == '0') ++layout.minExponentDigits;
  }
  return layout;
}

// The layouts of the last patterns used: the programs pass a handful of
// patterns over and over, so parsing each once saves a good part of a call.
// The entry found last is tried first, as a field is often formatted again
// with the pattern of the field before.
PatternLayout ParsePattern(std::string_view pattern) {
  struct Entry {
    char text[24];
    std::size_t size = 0;
    PatternLayout layout;
    bool Holds(std::string_view p) const {
      return size == p.size() && size > 0 && std::memcmp(text, p.data(), size) == 0;
    }
  };
  constexpr std::size_t kEntries = 16;
  thread_local Entry cache[kEntries];
  thread_local std::size_t nextSlot = 0;
  thread_local std::size_t lastHit = 0;
  if (pattern.size() > sizeof Entry::text) return ParsePatternUncached(pattern);
  if (cache[lastHit].Holds(pattern)) return cache[lastHit].layout;
  for (std::size_t i = 0; i < kEntries; ++i) {
    if (cache[i].Holds(pattern)) {
      lastHit = i;
      return cache[i].layout;
    }
  }
  Entry& slot = cache[nextSlot];
  lastHit = nextSlot;
  nextSlot = (nextSlot + 1) % kEntries;
  std::memcpy(slot.text, pattern.data(), pattern.size());
  slot.size = pattern.size();
  slot.layout = ParsePatternUncached(pattern);
  return slot.layout;
}

// Characters that LayOut may write for these digits.
std::size_t LayOutSize(const FixedLayout& layout, const Digits& digits) {
  const int integerDigits = std::max({digits.point, layout.minIntegerDigits, 0});
  return static_cast<std::size_t>(integerDigits + integerDigits / 3 + layout.decimals + 2);
}

// Writes integer and fraction digits by the layout: leading zeros of the
// integer part dropped (padded back to the '0' placeholders), thousands
// grouped, trailing decimal zeros shown only as far as the last '0' placeholder.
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

std::string FormatFixed(double value, const FixedLayout& layout) {
  Digits digits = ToDecimal(std::fabs(value));
  RoundDigits(digits, digits.point + layout.decimals);
  std::string text;
  if (value < 0 && !digits.AllZero()) text += '-';
  LayOut(layout, digits, text);
  return text;
}

std::string FormatScientific(double value, const PatternLayout& pattern) {
  FixedLayout layout = pattern.number;
  const int integerDigits = layout.integerPlaceholders > 0 ? layout.integerPlaceholders : 1;

  Digits mantissa;
  int exponent = 0;
  if (value == 0) {
    mantissa.count = 0;
    mantissa.point = integerDigits;
  } else {
    mantissa = ToDecimal(std::fabs(value));
    RoundDigits(mantissa, integerDigits + layout.decimals);
    exponent = mantissa.point - integerDigits;
    mantissa.point = integerDigits;
    // A non-zero mantissa always shows its first digit.
    layout.minIntegerDigits = std::max(layout.minIntegerDigits, 1);
  }
  std::string text;
  if (value < 0) text += '-';
  LayOut(layout, mantissa, text);

  text += pattern.exponentLetter;
  if (exponent < 0) {
    text += '-';
  } else if (pattern.exponentPlus) {
    text += '+';
  }
  char exponentDigits[16];
  const char* end = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, std::abs(exponent)).ptr;
  const int width = static_cast<int>(end - exponentDigits);
  for (int pad = std::max(pattern.minExponentDigits, 1) - width; pad > 0; --pad) text += '0';
  text.append(exponentDigits, static_cast<std::size_t>(end - exponentDigits));
  return text;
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
  const PatternLayout layout = ParsePattern(pattern);
  if (layout.scientific) return FormatScientific(value, layout);
  return FormatFixed(value, layout.number);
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
