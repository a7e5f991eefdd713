/*
 * Checks BuildVapourCurve, which turns a Selection into the data for the vapour-pressure chart.
 * The Selection holds the picked element or compound, the units and the typed temperatures. The
 * chart data holds the valid range, an axis widened by a tenth of that range on each side,
 * kVapourCurveSteps + 1 curve points, the boiling-point mark, the typed temperatures as points and
 * pressure bounds on whole decades. Selections are made with the model's PickElement, PickCompound
 * and ToggleCompoundMode calls, as the main window makes them. Expected pressures are recomputed
 * with VaporPressure, so the curve is checked against the equation itself.
 */
#include "tensa/model/vapour_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tensa/model/table.h"

namespace tensa::model {
namespace {

// No field counts as filled, so only the curve and the boiling mark are built.
constexpr std::array<bool, kRowCount> kNoRows{};

// Units are set before the pick; FindElement is dereferenced, so the name must exist in the table.
Selection Picked(const char* element, int temperatureUnit = kCelsius, int pressureUnit = 0) {
  Selection s;
  s.temperatureUnit = temperatureUnit;
  s.pressureUnit = pressureUnit;
  PickElement(s, *FindElement(element));
  return s;
}

TEST(VapourCurve, FollowsTheEquationAcrossItsRangeWithAMargin) {
  const Selection s = Picked("Actinium");  // form 1, 1599.85 to 3198 deg C, boils at 3198
  const VapourCurve chart = BuildVapourCurve(s, kNoRows);
  ASSERT_TRUE(chart.drawn);
  EXPECT_EQ(chart.name, "Actinium");
  EXPECT_EQ(chart.temperatureUnitName, "Degrees C");
  EXPECT_EQ(chart.pressureUnitName, "millimeters of mercury");
  EXPECT_FALSE(chart.rangeEmpty);
  EXPECT_DOUBLE_EQ(chart.validLow, 1599.85);
  EXPECT_DOUBLE_EQ(chart.validHigh, 3198);
  // The margin is (3198 - 1599.85) / 10 = 159.815, so the axis runs from 1440.035 to 3357.815 deg
  // C.
  const double margin = (3198 - 1599.85) / 10;
  EXPECT_DOUBLE_EQ(chart.axisLow, 1599.85 - margin);
  EXPECT_DOUBLE_EQ(chart.axisHigh, 3198 + margin);

  // Steps + 1 points put a point on both axis ends.
  ASSERT_EQ(chart.curve.size(), static_cast<std::size_t>(kVapourCurveSteps + 1));
  EXPECT_DOUBLE_EQ(chart.curve.front().temperature, chart.axisLow);
  EXPECT_DOUBLE_EQ(chart.curve.back().temperature, chart.axisHigh);
  for (std::size_t k = 1; k < chart.curve.size(); ++k) {
    EXPECT_GT(chart.curve[k].pressure, chart.curve[k - 1].pressure);
  }
  const VapourPoint& middle = chart.curve[kVapourCurveSteps / 2];
  // The point's temperature is narrowed to float, because VaporPressure takes a float; only then
  // does the expected value match exactly.
  EXPECT_DOUBLE_EQ(middle.pressure, *VaporPressure(1, s.a, s.b, s.c, static_cast<float>(middle.temperature)));

  ASSERT_TRUE(chart.boiling.has_value());
  EXPECT_DOUBLE_EQ(chart.boiling->temperature, 3198);
  // The mark's pressure is a fixed 760 mm Hg rather than the equation's value, which near 3198 deg
  // C is about 759.
  EXPECT_DOUBLE_EQ(chart.boiling->pressure, 760);
  // Whole decades around everything drawn.
  EXPECT_LE(chart.pressureLow, chart.curve.front().pressure);
  EXPECT_GE(chart.pressureHigh, chart.curve.back().pressure);
  // The top bound must be an exact power of ten.
  EXPECT_EQ(std::log10(chart.pressureHigh), std::round(std::log10(chart.pressureHigh)));
}

TEST(VapourCurve, TypedTemperaturesBecomePointsInTheChosenUnits) {
  // Sodium (form 3) in deg F and atmospheres.
  Selection s = Picked("Sodium", kFahrenheit, 1);
  // Temperatures are stored in Celsius, so the Fahrenheit inputs are converted first.
  const float typed[] = {ToCelsius(1200, kFahrenheit), ToCelsius(1500, kFahrenheit), ToCelsius(9000, kFahrenheit),
                         ToCelsius(1600, kFahrenheit), 0};
  // Writing temperatures directly skips EnterTemperature, so no range flags are set; only the
  // filled array decides which rows are drawn.
  for (int row = 0; row < kRowCount; ++row) s.temperatures[row] = typed[row];
  // Row 3 holds an old temperature of a field that has since been emptied.
  const VapourCurve chart = BuildVapourCurve(s, {true, true, true, false, false});
  EXPECT_EQ(chart.temperatureUnitName, "Degrees F");
  EXPECT_EQ(chart.pressureUnitName, "atmospheres");
  // The range 439 to 892 deg C comes out in Fahrenheit as 822.2 to 1637.6.
  EXPECT_DOUBLE_EQ(chart.validLow, 439 * 1.8 + 32);
  EXPECT_DOUBLE_EQ(chart.validHigh, 892 * 1.8 + 32);
  ASSERT_EQ(chart.typed.size(), 2u);  // 9000 deg F lies beyond the axis
  EXPECT_EQ(chart.typedOffChart, 1);
  for (int row = 0; row < 2; ++row) {
    // Converting to Celsius and back goes through float, so 1200 deg F returns only within 1e-3.
    EXPECT_NEAR(chart.typed[row].temperature, row == 0 ? 1200 : 1500, 1e-3);
    // Pressure unit 1 multiplies mm Hg by 0.001316, which gives atmospheres.
    EXPECT_DOUBLE_EQ(chart.typed[row].pressure, *VaporPressure(3, s.a, s.b, s.c, typed[row]) * 0.001316);
  }
  ASSERT_TRUE(chart.boiling.has_value());
  EXPECT_NEAR(chart.boiling->temperature, 892 * 1.8 + 32, 1e-3);
  EXPECT_DOUBLE_EQ(chart.boiling->pressure, 760 * 0.001316);
}

TEST(VapourCurve, RangesTheTableDoesNotGiveWhole) {
  // Strontium's range runs backwards: nothing is in range, the whole axis is shaded.
  const VapourCurve strontium = BuildVapourCurve(Picked("Strontium"), kNoRows);
  ASSERT_TRUE(strontium.drawn);
  EXPECT_TRUE(strontium.rangeEmpty);
  // Even with a backwards range, the axis spans 138.42 and extends past the 1384 deg C boiling
  // point.
  EXPECT_LT(strontium.axisLow, 138.42);
  EXPECT_GT(strontium.axisHigh, 1384);  // its boiling point is taken in
  EXPECT_FALSE(strontium.curve.empty());

  // Americium has no boiling point: no mark.
  EXPECT_FALSE(BuildVapourCurve(Picked("Americium"), kNoRows).boiling.has_value());

  // Argon's range ends near absolute zero; the axis does not go below it in kelvin.
  const VapourCurve argon = BuildVapourCurve(Picked("Argon", kKelvin), kNoRows);
  // In kelvin the axis low stays at or above 0, and each curve point must still be finite.
  EXPECT_GE(argon.axisLow, 0);
  for (const VapourPoint& point : argon.curve) EXPECT_TRUE(std::isfinite(point.pressure));
}

TEST(VapourCurve, NothingToDrawWithoutAnEquation) {
  Selection none;
  // A default Selection has nothing picked, so nothing is drawn.
  EXPECT_FALSE(BuildVapourCurve(none, kNoRows).drawn);
  const VapourCurve promethium = BuildVapourCurve(Picked("Promethium"), kNoRows);
  EXPECT_FALSE(promethium.drawn);
  // Without an equation the chart is not drawn and has no points, but it still carries the name.
  EXPECT_EQ(promethium.name, "Promethium");
  EXPECT_TRUE(promethium.curve.empty());
}

TEST(VapourCurve, CompoundInUseReplacesTheElement) {
  Selection s = Picked("Sodium");
  ToggleCompoundMode(s);
  // Turning compound mode on without picking a compound leaves the element as the source of the
  // chart.
  EXPECT_EQ(BuildVapourCurve(s, kNoRows).name, "Sodium");  // no compound picked yet
  PickCompound(s, 2);
  const VapourCurve chart = BuildVapourCurve(s, kNoRows);
  const CompoundRecord& nacl = Compound(*FindElement("Sodium"), 2);
  EXPECT_EQ(chart.name, nacl.name);
  EXPECT_DOUBLE_EQ(chart.validLow, nacl.minimum);
  EXPECT_DOUBLE_EQ(chart.validHigh, nacl.maximum);
  ASSERT_FALSE(chart.curve.empty());
  const VapourPoint& first = chart.curve.front();
  // The stored double form goes through CompoundEquationForm before evaluation, as the chart does.
  EXPECT_DOUBLE_EQ(first.pressure, *VaporPressure(CompoundEquationForm(nacl.form), nacl.a, nacl.b, nacl.c,
                                                  static_cast<float>(first.temperature)));
}

}  // namespace
}  // namespace tensa::model
