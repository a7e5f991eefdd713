#include "common/runtime/val.h"

#include <gtest/gtest.h>

namespace {

TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"  12 34", 1234}, {"1,234", 1},   {"1e3x", 1000}, {"-.5", -0.5}, {"", 0},       {"abc", 0},
      {"1.2.3", 1.2},    {"12abc", 12},  {"+7", 7},      {"\t3\n", 3},  {"1e", 1},      {"1.5E-2", 0.015},
      {"-", 0},          {".", 0},       {"1 e 2", 100}, {"1e999", 0},  {"2400", 2400}, {"- 4", -4},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(common::Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IsNumeric, WholeTextMustBeANumber) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"12", true},    {" 12 ", true}, {"1,234.5", true}, {"-0.5", true}, {"1e5", true},  {"1.5E-3", true},
      {"", false},     {" ", false},   {"abc", false},    {"12a", false}, {".", false},   {"-", false},
      {"1.2.3", false}, {"1e", false}, {"1e999", false},  {",12", false}, {"+.5", true}, {"1 2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(common::IsNumeric(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StrictConversion, ConvertsOrFails) {
  EXPECT_EQ(common::ToDouble("1,234.5"), 1234.5);
  EXPECT_FALSE(common::ToDouble("12x").has_value());
  EXPECT_EQ(common::ToSingle("0.1"), 0.1f);
  EXPECT_FALSE(common::ToSingle("1e39").has_value());  // fits double, not single
  EXPECT_TRUE(common::ToDouble("1e39").has_value());
}

}  // namespace
