#include "kilnar/model/viscosity_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kilnar/model/ash_calc.h"

namespace kilnar::model {
namespace {

// The worked ash sample, calculated, in the given unit system.
AshState WorkedSample(std::int16_t units = kEnglishUnits, float enteredViscosity = 0) {
  AshState s;
  const float constituents[] = {50, 25, 5, 1, 12, 1, 2, 1.2f, 0.3f, 0, 2};
  for (int i = 0; i < 11; ++i) s.InputValues[i] = constituents[i];
  const float proximate[] = {10, 30, 50, 10};
  for (int p = 0; p < 4; ++p) s.InputValues[11 + p] = proximate[p];
  s.OptionStates[1] = units;
  ApplyInputValues(s);
  s.EnteredViscosity = enteredViscosity;
  CalculateAsh(s);
  return s;
}

const CurvePoint* At(const std::vector<CurvePoint>& series, double temperature) {
  for (const CurvePoint& point : series) {
    if (point.temperature == temperature) return &point;
  }
  return nullptr;
}

TEST(ViscosityCurve, PassesThroughEveryTableRow) {
  const AshState s = WorkedSample();
  const ViscosityCurve curve = BuildViscosityCurve(s);
  ASSERT_EQ(curve.tablePoints.size(), 8u);
  for (int i = 1; i <= 8; ++i) {
    const double fahrenheit = 2800 - 100 * i;
    const CurvePoint& point = curve.tablePoints[i - 1];
    EXPECT_EQ(point.temperature, fahrenheit);
    EXPECT_EQ(point.viscosity, s.ViscosityTable[i]);
    // The fine curve meets the row before it is rounded to whole poise.
    const CurvePoint* onCurve = At(fahrenheit < s.TcvFInt ? curve.plastic : curve.fluid, fahrenheit);
    ASSERT_NE(onCurve, nullptr) << fahrenheit;
    EXPECT_EQ(std::floor(onCurve->viscosity + 0.5), s.ViscosityTable[i]) << fahrenheit;
  }
  EXPECT_EQ(curve.tablePoints[1].viscosity, 256);  // 2600 deg F, as the window shows it
}

TEST(ViscosityCurve, SplitsAtTcvAndFallsWithTemperature) {
  const AshState s = WorkedSample();
  const ViscosityCurve curve = BuildViscosityCurve(s);
  ASSERT_TRUE(curve.tcv.has_value());
  EXPECT_EQ(*curve.tcv, 2303);
  ASSERT_FALSE(curve.plastic.empty());
  ASSERT_FALSE(curve.fluid.empty());
  // The uncertain part ends where the fluid part starts: on Tcv.
  EXPECT_EQ(curve.plastic.front().temperature, 2000);
  EXPECT_EQ(curve.plastic.back().temperature, 2303);
  EXPECT_EQ(curve.fluid.front().temperature, 2303);
  EXPECT_EQ(curve.fluid.back().temperature, 2700);
  EXPECT_EQ(curve.plastic.back().viscosity, curve.fluid.front().viscosity);
  for (const auto* series : {&curve.plastic, &curve.fluid}) {
    for (std::size_t k = 1; k < series->size(); ++k) {
      EXPECT_GT((*series)[k].temperature, (*series)[k - 1].temperature);
      EXPECT_LT((*series)[k].viscosity, (*series)[k - 1].viscosity);
    }
  }
  // 2000..2303 in steps of 5 plus Tcv, and Tcv plus 2305..2700.
  EXPECT_EQ(curve.plastic.size(), 62u);
  EXPECT_EQ(curve.fluid.size(), 81u);
}

TEST(ViscosityCurve, MetricUnitsConvertEveryTemperature) {
  const AshState s = WorkedSample(kMetricUnits);
  const ViscosityCurve curve = BuildViscosityCurve(s);
  EXPECT_TRUE(curve.metric);
  EXPECT_NEAR(curve.temperatureLow, 1093.333, 1e-3);
  EXPECT_NEAR(curve.temperatureHigh, 1482.222, 1e-3);
  ASSERT_EQ(curve.tablePoints.size(), 8u);
  EXPECT_NEAR(curve.tablePoints[0].temperature, 1482.222, 1e-3);
  EXPECT_NEAR(curve.tablePoints[7].temperature, 1093.333, 1e-3);
  EXPECT_EQ(curve.tablePoints[1].viscosity, 256);  // the viscosities do not change with the units
  ASSERT_TRUE(curve.tcv.has_value());
  EXPECT_NEAR(*curve.tcv, (2303 - 32) / 1.8, 1e-9);
  EXPECT_EQ(curve.plastic.back().temperature, *curve.tcv);
}

TEST(ViscosityCurve, EnteredViscosityLiesOnTheCurve) {
  const AshState s = WorkedSample(kEnglishUnits, 1000);
  const ViscosityCurve curve = BuildViscosityCurve(s);
  ASSERT_TRUE(curve.entered.has_value());
  EXPECT_EQ(curve.entered->viscosity, 1000);
  EXPECT_EQ(curve.entered->temperature, s.TempAtViscosity);
  EXPECT_GT(curve.entered->temperature, 2400);
  EXPECT_LT(curve.entered->temperature, 2450);
  const std::optional<double> back = ViscosityAt(s.ViscosityIntercept, curve.entered->temperature);
  ASSERT_TRUE(back.has_value());
  EXPECT_NEAR(*back, 1000, 0.5);

  EXPECT_FALSE(BuildViscosityCurve(WorkedSample()).entered.has_value());  // nothing entered
}

TEST(ViscosityCurve, TcvOutsideTheChartLeavesOnePart) {
  struct Case {
    float tcv;
    std::size_t plastic, fluid;
  };
  for (const Case& c : {Case{1900, 0, 141}, Case{2800, 141, 0}, Case{2000, 1, 141}, Case{2700, 141, 1}}) {
    AshState s = WorkedSample();
    s.TcvFInt = c.tcv;
    const ViscosityCurve curve = BuildViscosityCurve(s);
    EXPECT_EQ(curve.plastic.size(), c.plastic) << c.tcv;
    EXPECT_EQ(curve.fluid.size(), c.fluid) << c.tcv;
  }
  // Without a Tcv the whole curve is drawn as fluid.
  AshState s = WorkedSample();
  s.TcvFInt = kNotAvailable;
  const ViscosityCurve curve = BuildViscosityCurve(s);
  EXPECT_FALSE(curve.tcv.has_value());
  EXPECT_TRUE(curve.plastic.empty());
  EXPECT_EQ(curve.fluid.size(), 141u);
}

TEST(ViscosityCurve, UndefinedCorrelationGivesNoSeries) {
  // An empty analysis: no viscosity at 2600 deg F, so no intercept.
  AshState empty;
  ApplyInputValues(empty);
  CalculateAsh(empty);
  const ViscosityCurve curve = BuildViscosityCurve(empty);
  EXPECT_TRUE(curve.tablePoints.empty());
  EXPECT_TRUE(curve.plastic.empty());
  EXPECT_TRUE(curve.fluid.empty());
  EXPECT_FALSE(curve.entered.has_value());

  // Where T x 0.000452 does not exceed the intercept the correlation has no
  // value; those grid temperatures and table rows are left out.
  AshState steep = WorkedSample();
  steep.ViscosityIntercept = static_cast<float>(2402 * 0.000452);
  const ViscosityCurve cut = BuildViscosityCurve(steep);
  for (const auto* series : {&cut.tablePoints, &cut.plastic, &cut.fluid}) {
    for (const CurvePoint& point : *series) {
      EXPECT_GT(point.temperature, 2402);
      EXPECT_TRUE(std::isfinite(point.viscosity));
    }
  }
  EXPECT_EQ(cut.tablePoints.size(), 3u);
  EXPECT_FALSE(ViscosityAt(kNotAvailable, 2600).has_value());
}

}  // namespace
}  // namespace kilnar::model
