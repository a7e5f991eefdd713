#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tensa/model/table.h"
#include "tensa/model/vapour.h"

namespace tensa::model {
namespace {

std::optional<double> ElementPressure(int n, float t) {
  const ElementRecord& e = Element(n);
  return VaporPressure(ElementEquationForm(e.form), e.a, e.b, e.c, t);
}

TEST(VaporPressure, EachElementFormNearItsBoilingPoint) {
  struct Case {
    int element;
    float t;
    double mmHg;
  };
  // Aluminum form 3, Actinium form 1 (code 0), Boron form 4, Bromine form 5.
  for (const Case& c : {Case{1, 2056, 758}, Case{0, 3198, 759}, Case{10, 3860, 746}, Case{11, 58.8f, 744}}) {
    const auto p = ElementPressure(c.element, c.t);
    ASSERT_TRUE(p) << c.element;
    EXPECT_NEAR(*p, c.mmHg, 1.0) << c.element;
  }
}

TEST(VaporPressure, CompoundForms) {
  // Boron trichloride, form 1 at 12.7 deg C: log10 P = 6.1881 - 756.89/226.7.
  const CompoundRecord& bcl3 = Compound(10, 1);
  EXPECT_DOUBLE_EQ(*VaporPressure(1, bcl3.a, bcl3.b, bcl3.c, 12.7f),
                   std::pow(10.0, 6.1881 - 756.89 / (static_cast<double>(12.7f) + 214)));
  // Sodium chloride, form 2 at 1465 deg C: log10 P = -52.23 * 180.3 / 1738.15 + 8.3297.
  const CompoundRecord& nacl = Compound(76, 2);
  EXPECT_NEAR(*VaporPressure(2, nacl.a, nacl.b, nacl.c, 1465), std::pow(10.0, -52.23 * 180.3 / 1738.15 + 8.3297), 1e-9);
}

TEST(VaporPressure, GuardsAndUnevaluableRows) {
  // Form 1: T + C = 0 gives nothing; x = 100 exactly still gives 10^100.
  EXPECT_FALSE(VaporPressure(1, 8, 100, -50, 50));
  EXPECT_DOUBLE_EQ(*VaporPressure(1, 100, 0, 0, 25), 1e100);
  EXPECT_FALSE(VaporPressure(1, 100.5, 0, 0, 25));
  // Form 2: a negative T always passes the guard; 0 < T <= 52.23 B / 100 fails it.
  EXPECT_TRUE(VaporPressure(2, 0, 61.02, 8.406, -10));
  EXPECT_FALSE(VaporPressure(2, 0, 61.02, 8.406, 31));   // 52.23 * 61.02 / 31 > 100
  EXPECT_TRUE(VaporPressure(2, 0, 61.02, 8.406, 32));
  EXPECT_FALSE(VaporPressure(2, 0, 61.02, 8.406, 0));
  EXPECT_FALSE(VaporPressure(2, 0, 0, 8.406, 0));
  // Form 2 below absolute zero: the exponent overflows, no result.
  EXPECT_FALSE(VaporPressure(2, 0, 61.02, 8.406, -273.16f));
  // Logarithm forms at or below their zero, and a non-negative exponent above 100.
  EXPECT_FALSE(VaporPressure(3, 1, 1, -1, -273.16f));
  EXPECT_FALSE(VaporPressure(3, 1, 1, -1, -300));
  EXPECT_FALSE(VaporPressure(4, 1, 1, -1, 0));
  EXPECT_FALSE(VaporPressure(4, 1, 1, -1, -5));
  EXPECT_FALSE(VaporPressure(5, 1, 0, 1, 11));  // x = 121
  EXPECT_FALSE(VaporPressure(5, 1, 0, 0, 0));   // 0/0
  // A result beyond double precision.
  EXPECT_FALSE(VaporPressure(5, 1e300, 0, 1, 10));
}

TEST(VaporPressure, FormCodes) {
  EXPECT_EQ(ElementEquationForm(0), 1);
  EXPECT_EQ(ElementEquationForm(4), 4);
  EXPECT_EQ(ElementEquationForm(7), 1);
  EXPECT_EQ(CompoundEquationForm(2.0), 2);
  EXPECT_EQ(CompoundEquationForm(0.0), 1);
  EXPECT_EQ(CompoundEquationForm(2.5), 1);
  EXPECT_EQ(CaptionsOf(4).equation, CaptionsOf(3).equation);
  EXPECT_EQ(CaptionsOf(2).coefficientA, "No. Equation Coefficient");
  EXPECT_EQ(CaptionsOf(5).equation, "Tensa = A * exp[(T - B)^2)/C] ");
}

TEST(PressureDisplay, PatternByMagnitude) {
  struct Case {
    double value;
    const char* pattern;
  };
  for (const Case& c : {Case{0.0999, "0.###E+###"}, Case{0.1, "##0.000"}, Case{99.99, "##0.000"},
                        Case{100, "#,##0.00"}, Case{9999.99, "#,##0.00"}, Case{10000, "0.000E+##"}}) {
    EXPECT_EQ(PressurePattern(c.value), c.pattern) << c.value;
  }
}

TEST(PressureDisplay, UnitsAndRowText) {
  struct Case {
    int index;
    double factor;
    const char* text;
  };
  // 760 mm Hg (form 1 with A = log10 760) in every unit.
  const double a = std::log10(760.0);
  for (const Case& c : {Case{0, 1.0, "760.00"}, Case{1, 0.001316, "1.000"}, Case{2, 0.0193, "14.668"},
                        Case{6, 0.0394, "29.944"}, Case{7, 13.5951, "1.033E+4"}, Case{8, 0.0446, "33.896"}}) {
    const PressureUnit* unit = FindPressureUnit(c.index);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->factor, c.factor);
    const auto row = EvaluateRow(1, a, 0, 0, 20, unit->factor);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, c.text) << unit->caption;
  }
  for (int index : {3, 4, 5, 9, -1}) EXPECT_EQ(FindPressureUnit(index), nullptr);
  EXPECT_EQ(EvaluateRow(1, -3, 0, 0, 20, 1.0)->text, "1.E-3");
}

TEST(Temperatures, ToCelsiusAndBack) {
  EXPECT_EQ(ToCelsius(212, kFahrenheit), 100.0f);
  EXPECT_EQ(ToCelsius(671.67f, kRankine), static_cast<float>((static_cast<double>(671.67f) - 492) * (5.0 / 9.0)));
  EXPECT_NEAR(ToCelsius(671.67f, kRankine), 99.817f, 0.001f);
  EXPECT_EQ(ToCelsius(373.15f, kKelvin), static_cast<float>(static_cast<double>(373.15f) - 273.15));
  EXPECT_EQ(ToCelsius(-40, kCelsius), -40.0f);
  EXPECT_EQ(ReadTemperature("212", kFahrenheit), 100.0f);
  EXPECT_FALSE(ReadTemperature("12x", kCelsius));
  EXPECT_FALSE(ReadTemperature("-", kCelsius));
  EXPECT_FALSE(ReadTemperature("1e39", kCelsius));  // beyond single precision
  EXPECT_EQ(ReadTemperature("1e38", kCelsius), 1e38f);

  EXPECT_EQ(ElementBoilingPointIn(100, kFahrenheit), 212.0f);
  EXPECT_EQ(ElementBoilingPointIn(100, kRankine), 672.0f);  // offset 492, not 491.67
  EXPECT_EQ(CompoundBoilingPointIn(100, kKelvin), 373.15);
  EXPECT_EQ(RangeTextIn("1,284.", kFahrenheit), "2,343.2");
  EXPECT_EQ(RangeTextIn("1,599.85", kRankine), "3,371.73");
  EXPECT_EQ(RangeTextIn("-218.2", kKelvin), "54.95");
  EXPECT_EQ(RangeTextIn(RangeText(0), kKelvin), "273.15");
}

TEST(RangeFlag, LimitsCountAsOutside) {
  EXPECT_EQ(RangeFlag(2056, 1284, 2056), 1);
  EXPECT_EQ(RangeFlag(1284, 1284, 2056), 1);
  EXPECT_EQ(RangeFlag(1500, 1284, 2056), 0);
  EXPECT_EQ(RangeFlag(0, 1284, 2056), 0);  // zero is never tested
  EXPECT_EQ(RangeFlag(333.85f, 5.85, 333.85), 1);  // limit compared in single precision
  const ElementRecord& strontium = Element(77);
  for (float t : {-100.f, 500.f, 900.f, 1384.f}) EXPECT_EQ(RangeFlag(t, strontium.minimum, strontium.maximum), 1) << t;
}

// The selection state as the main window drives it.
class SelectionTest : public ::testing::Test {
 protected:
  std::array<bool, kRowCount> filled{true, true, true, true, true};
  Selection s;
};

TEST_F(SelectionTest, NothingPickedGivesNoResults) {
  EnterTemperature(s, 0, 100);
  EXPECT_EQ(s.temperatures[0], 100.0f);
  EXPECT_EQ(s.flaggedRows, 0);
  const Recalculation r = Recalculate(s, filled);
  EXPECT_EQ(r.boilingText, "No Data");
  EXPECT_FALSE(r.rows[0]);
  EXPECT_EQ(r.captions.equation, kAntoineCaptions.equation);
}

TEST_F(SelectionTest, ElementRowsFlagsAndBoilingPoint) {
  PickElement(s, 1);  // Aluminum
  s.pressureUnit = 1;
  EnterTemperature(s, 0, 2056);
  EnterTemperature(s, 1, 1500);
  EXPECT_EQ(s.rangeFlags[0], 1);
  EXPECT_EQ(s.rangeFlags[1], 0);
  EXPECT_EQ(s.flaggedRows, 1);
  filled = {true, true, false, false, false};
  const Recalculation r = Recalculate(s, filled);
  EXPECT_EQ(s.pressureUnitName, "atmospheres");
  EXPECT_EQ(r.boilingText, "2056.");
  EXPECT_EQ(r.captions.equation, "Tensa = A * exp[(ln(T) - B)^2)/C] ");
  ASSERT_TRUE(r.rows[0]);
  EXPECT_EQ(r.rows[0]->text, "0.998");
  EXPECT_TRUE(r.rows[1]);
  EXPECT_FALSE(r.rows[2]);
  EXPECT_EQ(s.sourceText, "Data");

  s.temperatureUnit = kRankine;  // the pass shows deg F for R
  EXPECT_EQ(Recalculate(s, filled).boilingCaption,
            "The Atmospheric Boiling Point of the Element or Compound in Deg. F is:");
  EXPECT_EQ(Recalculate(s, filled).boilingText, "3732.8");
  EXPECT_EQ(BoilingPointText(s, kRankine), "4192.8");
}

TEST_F(SelectionTest, ElementsWithoutDataOrBoilingPoint) {
  PickElement(s, 0);
  PickElement(s, 63);  // Promethium: no coefficients, source text kept
  EXPECT_EQ(s.sourceText, "Estimates");
  EnterTemperature(s, 0, 100);
  EXPECT_EQ(s.rangeFlags[0], 1);  // range 0 to 0
  EXPECT_FALSE(Recalculate(s, filled).rows[0]);
  PickElement(s, 2);  // Americium: no boiling point, still computes
  EXPECT_EQ(Recalculate(s, filled).boilingText, "No Data");
  EXPECT_TRUE(Recalculate(s, filled).rows[0]);
}

TEST_F(SelectionTest, CompoundInUseOnlyOncePicked) {
  PickElement(s, 76);  // Sodium
  s.compoundMode = 1;
  EnterTemperature(s, 0, 600);
  EXPECT_EQ(ActiveRecord(s).form, 3);  // the element until a compound is picked
  EXPECT_TRUE(Recalculate(s, filled).rows[0]);
  PickCompound(s, 2);  // Sodium Chloride, form 2
  EXPECT_EQ(s.sourceText, "Data");  // empty code keeps the element's text
  EXPECT_EQ(ActiveRecord(s).form, 2);
  EXPECT_EQ(Recalculate(s, filled).boilingText, "1465.");
  EnterTemperature(s, 0, 1100);
  EXPECT_EQ(s.rangeFlags[0], 0);
  EXPECT_EQ(Recalculate(s, filled).rows[0]->text, "29.628");
  PickCompound(s, 0);  // the blank row: an empty record, no results, boiling point 0
  EXPECT_FALSE(Recalculate(s, filled).rows[0]);
  EXPECT_FALSE(ActiveRecord(s).hasEquation);
}

}  // namespace
}  // namespace tensa::model
