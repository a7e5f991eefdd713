#include "common/runtime/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, FormatsThroughPattern) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(common::Format(c.value, c.pattern), c.expected) << c.value << " through \"" << c.pattern << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTable,
    ::testing::Values(
        // worked texts
        FormatCase{18.016, "###.0000", "18.0160"}, FormatCase{1326.92, "#,###.##", "1,326.92"},
        FormatCase{180.156, "#,###.0000", "180.1560"},
        // '#' and '0' placeholders, leading and trailing zeros
        FormatCase{0.5, "###.##", ".5"}, FormatCase{0.5, "#0.00", "0.50"}, FormatCase{0, "###.##", "."},
        FormatCase{0, "#####", ""}, FormatCase{0, "##0.#", "0."}, FormatCase{7, "#0.0#", "7.0"},
        FormatCase{7.25, "#0.0#", "7.25"}, FormatCase{7.5, "#0.#0", "7.50"}, FormatCase{7, "###.#0", "7.00"},
        FormatCase{123456, "##.#", "123456."}, FormatCase{12.34, "#0.00#", "12.34"},
        FormatCase{12.3456, "#0.00#", "12.346"}, FormatCase{3.14159, "##0.0000", "3.1416"},
        // point-only patterns end in the point
        FormatCase{1234.6, "##,###.", "1,235."}, FormatCase{12, "#,##0.#", "12."}, FormatCase{0.2, "##,##0.", "0."},
        FormatCase{1234.5, "#,###.0", "1,234.5"},
        // thousands grouping, large values
        FormatCase{1234567.891, "#,###,###.###", "1,234,567.891"}, FormatCase{999, "#,##0.00", "999.00"},
        FormatCase{1000, "#,##0.00", "1,000.00"}, FormatCase{123456789012.0, "###,###,###.#0", "123,456,789,012.00"},
        FormatCase{1e20, "#,##0", "100,000,000,000,000,000,000"},
        // rounding half away from zero, and carries
        FormatCase{9.995, "#0.00", "10.00"}, FormatCase{2.675, "#0.00", "2.68"}, FormatCase{-2.675, "#0.00", "-2.68"},
        FormatCase{0.125, "#0.00", "0.13"}, FormatCase{99999.96, "##,###.#", "100,000."},
        FormatCase{0.0049, "#0.00", "0.00"}, FormatCase{0.006, "#0.00", "0.01"}, FormatCase{0.6, "#####", "1"},
        // negatives
        FormatCase{-1234.5, "#,##0.0", "-1,234.5"}, FormatCase{-0.5, "###.##", "-.5"},
        FormatCase{-0.001, "#0.00", "0.00"},
        // scientific
        FormatCase{0.000123456, "0.###E+###", "1.235E-4"}, FormatCase{123456, "0.###E+###", "1.235E+5"},
        FormatCase{1, "0.###E+###", "1.E+0"}, FormatCase{0.0001, "0.000E+##", "1.000E-4"},
        FormatCase{9.9996e-7, "0.000E+##", "1.000E-6"}, FormatCase{-2.5e10, "0.000E+00", "-2.500E+10"},
        FormatCase{0, "0.000E+##", "0.000E+0"}));

TEST(Format, SingleArgumentIsWidenedFirst) {
  // 9.995f is 9.99499988555908 as a double: no carry.
  EXPECT_EQ(common::Format(9.995f, "#0.00"), "9.99");
  EXPECT_EQ(common::Format(0.1f, "0.######"), "0.1");
}

TEST(Format, NonFiniteGivesEmptyText) {
  EXPECT_EQ(common::Format(std::numeric_limits<double>::quiet_NaN(), "#0.00"), "");
  EXPECT_EQ(common::Format(std::numeric_limits<double>::infinity(), "0.000E+##"), "");
}

TEST(Format, TextArguments) {
  EXPECT_EQ(common::FormatText("1,234.567", "#,##0.00"), "1,234.57");
  EXPECT_EQ(common::FormatText("  12.5 ", "#0.00"), "12.50");
  EXPECT_EQ(common::FormatText("<-- Enter Temp.", "#0.00"), "<-- Enter Temp.");
  EXPECT_EQ(common::FormatText("", "#0.00"), "");
  EXPECT_EQ(common::FormatText("1e3", "#,##0."), "1,000.");
}

struct PlainCase {
  double value;
  bool single;
  const char* expected;
};

TEST(PlainText, ShortestFormWithinSignificantDigits) {
  const PlainCase cases[] = {
      {0.1, true, "0.1"},           {2400, true, "2400"},        {-12.5, true, "-12.5"},
      {1.0 / 3, true, "0.3333333"}, {1.0 / 3, false, "0.333333333333333"},
      {12345678, true, "1.234568E+07"}, {0, true, "0"},        {0.00001, false, "0.00001"},
      {1e-7, false, "1E-07"},       {1e15, false, "1E+15"},      {123456789012345, false, "123456789012345"},
  };
  for (const PlainCase& c : cases) {
    const std::string text =
        c.single ? common::PlainText(static_cast<float>(c.value)) : common::PlainText(c.value);
    EXPECT_EQ(text, c.expected) << c.value;
  }
  EXPECT_EQ(common::PlainTextSigned(2.5f), " 2.5");
  EXPECT_EQ(common::PlainTextSigned(-2.5), "-2.5");
  EXPECT_EQ(common::PlainText(std::nan("")), "");
}

}  // namespace

namespace {

// Format reads the 15-significant-digit decimal value of its argument; a
// pattern with fifteen mantissa placeholders must show exactly that value.
// Random bit patterns cover every magnitude; random values of everyday
// magnitude, and values near halfway cases, cover the fast path.
TEST(Format, ScientificShowsTheFifteenDigitDecimalValue) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  auto check = [](double value) {
    if (!std::isfinite(value) || value == 0) return;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.14E", value);
    ASSERT_EQ(common::Format(value, "0.00000000000000E+00"), expected) << value;
  };
  for (int i = 0; i < 200000; ++i) {
    double value;
    const std::uint64_t bits = next();
    std::memcpy(&value, &bits, sizeof value);
    check(value);
    const double unit = static_cast<double>(next() >> 11) / 9007199254740992.0;  // [0, 1)
    const int exponent = static_cast<int>(next() % 30) - 14;
    check(unit * std::pow(10.0, exponent));
    // A 15-digit integer plus one half, scaled: a tie in decimal.
    const double tie = (static_cast<double>(next() % 900000000000000ull) + 100000000000000.0 + 0.5) *
                       std::pow(10.0, static_cast<int>(next() % 20) - 25);
    check(tie);
    check(static_cast<double>(static_cast<float>(unit * 1000)));
  }
  // Binary fractions whose exact decimal ends in a 5 at the sixteenth digit:
  // ties that the conversion rounds to even.
  for (int power = -30; power <= -20; ++power) check(std::ldexp(1.0, power));
  check(999999999999999.5);
  check(0.1);
  check(1e-13);
  check(1e15);
}

}  // namespace
