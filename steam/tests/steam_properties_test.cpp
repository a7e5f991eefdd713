// Steam correlations and the full calculation, checked against worked values.
#include "steam/model/steam_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/runtime/format.h"

namespace steam {
namespace {

using common::Format;

TEST(SaturationTable, RowsAtOneAtmosphere) {
  struct Case {
    int row;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      {2, 0.016716, 5e-7}, {3, 26.762, 5e-4},   {4, 30.326, 5e-4},   {6, 970.34, 5e-3}, {7, 1150.4, 0.05},
      {8, 0.31195, 5e-6},  {9, 1.4445, 5e-5},   {10, 1.7565, 5e-5},  {11, 179.98, 5e-3}, {12, 1077.5, 0.05},
  };
  for (const Case& c : cases) EXPECT_NEAR(SaturationProperty(c.row, 14.696), c.expected, c.tolerance) << "row " << c.row;
}

TEST(Correlations, SingleValueChecks) {
  EXPECT_EQ(Format(SaturationTemperatureF(14.696), "0.0"), "212.0");
  EXPECT_EQ(Format(SteamEnthalpy(212, 1), "0.0"), "1150.4");
  EXPECT_EQ(Format(SteamEnthalpy(1000, 10), "0.0"), "1537.8");
  // The feedwater enthalpy takes the pressure in atmospheres.
  EXPECT_EQ(Format(LiquidEnthalpy(212, 1), "0.00"), "180.04");
}

// The worked points, each result as the named number of decimals shows it.
struct WorkedValue {
  int index;  // a SteamResults index, or one of the intermediates below
  const char* pattern;
  const char* text;
};
constexpr int kHSuper = 100;
constexpr int kHSat = 101;
constexpr int kVg = 102;

double ValueOf(const SteamPoint& point, int index) {
  if (index == kHSuper) return point.hSuper;
  if (index == kHSat) return point.hSat;
  if (index == kVg) return point.vg;
  return point.results[index];
}

struct WorkedPoint {
  float pressureAtm, steamF, feedF;
  std::vector<WorkedValue> values;
};

TEST(CalculateSteamProperties, WorkedPointsInEnglishUnits) {
  const WorkedPoint points[] = {
      {1, 212, 212,
       {{kSatTemp, "0.00", "212.00"},
        {kSteamEnthalpy, "0.00", "1150.40"},
        {kFeedEnthalpy, "0.00", "180.04"},
        {kSuperheatDegrees, "0.000", "-0.003"},
        {kSuperheatEnthalpy, "0.00", "-0.02"}}},
      {10, 600, 200,
       {{kSatTemp, "0.00", "356.80"},
        {kSuperheatDegrees, "0.00", "243.20"},
        {kSteamEnthalpy, "0.00", "1326.92"},
        {kFeedEnthalpy, "0.00", "167.99"},
        {kEnthalpyGain, "0.00", "1158.93"},
        {kSuperheatEnthalpy, "0.00", "133.10"},
        {kHSuper, "0.00", "133.10"},
        {kSatEnthalpy, "0.00", "1193.83"},
        {kSatLiquidEnthalpy, "0.00", "328.59"},
        {kSatVapourVolume, "0.000", "3.084"},
        {kVg, "0.000", "3.084"}}},
      {100, 1000, 220,
       {{kSatTemp, "0.00", "593.57"},
        {kSteamEnthalpy, "0.00", "1499.33"},
        {kSatEnthalpy, "0.00", "1169.60"},
        {kHSat, "0.00", "1169.60"},
        {kSatVapourVolume, "0.0000", "0.2836"}}},
  };
  for (const WorkedPoint& p : points) {
    const SteamOutcome outcome = CalculateSteamProperties({p.steamF, p.feedF, p.pressureAtm, kEnglish});
    ASSERT_TRUE(outcome.ok());
    const SteamResults& r = outcome.point.results;
    EXPECT_EQ(r[kSteamTemp], p.steamF);
    EXPECT_EQ(r[kSteamPressure], p.pressureAtm);
    EXPECT_EQ(r[kFeedTemp], p.feedF);
    for (const WorkedValue& v : p.values) {
      EXPECT_EQ(Format(ValueOf(outcome.point, v.index), v.pattern), v.text) << p.pressureAtm << " atm, result " << v.index;
    }
  }
}

TEST(CalculateSteamProperties, MetricUnitsChangeOnlySuperheatAndSaturationTemperature) {
  const SteamResults english = CalculateSteamProperties({600, 200, 10, kEnglish}).point.results;
  for (int unitSystem : {kMetricKcal, kMetricKj}) {
    const SteamResults metric = CalculateSteamProperties({600, 200, 10, unitSystem}).point.results;
    EXPECT_EQ(Format(metric[kSuperheatDegrees], "0.00"), "135.11");
    EXPECT_EQ(Format(metric[kSatTemp], "0.00"), "180.45");
    for (int i = 0; i < kSteamResultCount; ++i) {
      if (i == kSuperheatDegrees || i == kSatTemp) continue;
      EXPECT_EQ(metric[i], english[i]) << "result " << i;
    }
  }
}

TEST(CalculateSteamProperties, VapourVolumeRowChangesAbove200Psia) {
  // 13.6 atm is 199.86 psia, 13.61 atm 200.01 psia.
  const SteamPoint below = CalculateSteamProperties({600, 200, 13.6F, kEnglish}).point;
  const SteamPoint above = CalculateSteamProperties({600, 200, 13.61F, kEnglish}).point;
  EXPECT_LE(below.pressurePsia, 200);
  EXPECT_GT(above.pressurePsia, 200);
  EXPECT_EQ(below.vg, SaturationProperty(3, below.pressurePsia));
  EXPECT_EQ(above.vg, SaturationProperty(4, above.pressurePsia));
}

TEST(CorrectSaturationEnthalpy, PressureBandEdges) {
  struct Case {
    double x;
    double expected;  // for hSat = 1000
  };
  const Case cases[] = {
      {800, 1000},
      {1000, 1000 + 1.72378 - 3.113571},
      {1450, 1000 - 2.74},
      {1750, 1000 - 21.58555 + 0.0102333 * 1750},
      {2600, 1006.4635},
      {2900, 1006.311},
      {3000, 1003.492},
      {3100, 1000 - 6.804},
      {3150, 1000 - 6.804 - 0.40729 * 50},
      {3200, 954},
      {5000, 954},
  };
  for (const Case& c : cases) EXPECT_NEAR(CorrectSaturationEnthalpy(1000, c.x), c.expected, 1e-9) << c.x << " psia";
}

TEST(HighTemperatureCorrection, TemperatureEdges) {
  const float h = 1500;
  const double expAt2700 = std::exp(0.0019738 * 2700) * 0.210707;
  const double expAt3000 = std::exp(0.0019738 * 3000) * 0.210707;
  const double expAt3100 = std::exp(0.0019738 * 3100) * 0.210707;
  struct Case {
    float t;
    double expected;
  };
  const Case cases[] = {
      {500, 1500},
      {1000, 1500 + std::pow(10.0, 4.022753) * 0.0007877102},
      {2700, 1500 + expAt2700},
      {3000, 1500 + expAt3000 + 2},
      {3100, 1500 + expAt3100 + 2 - 5},
      {3200, 1500},
  };
  for (const Case& c : cases) EXPECT_NEAR(HighTemperatureCorrection(h, c.t), c.expected, 2e-4) << c.t << " deg F";
}

TEST(CalculateSteamProperties, RefusesEntriesTheCorrelationsCannotTake) {
  struct Case {
    SteamInputs inputs;
    SteamEntry bad;
  };
  const Case cases[] = {
      {{600, 200, 0, kEnglish}, SteamEntry::kPressure},
      {{600, 200, -1, kEnglish}, SteamEntry::kPressure},
      {{600, 200, 1e-45F, kEnglish}, SteamEntry::kPressure},   // psia underflows to 0
      {{600, 200, 3e38F, kEnglish}, SteamEntry::kPressure},    // psia overflows
      {{-500, 200, 10, kEnglish}, SteamEntry::kSteamTemp},     // below absolute zero
      {{-459.68F, 200, 10, kEnglish}, SteamEntry::kSteamTemp}, // next to absolute zero
      {{600, 1e30F, 10, kEnglish}, SteamEntry::kFeedTemp},
      {{600, 200, 10, kEnglish}, SteamEntry::kNone},
  };
  for (const Case& c : cases) {
    const SteamOutcome outcome = CalculateSteamProperties(c.inputs);
    EXPECT_EQ(outcome.badEntry, c.bad) << c.inputs.steamTempF << " " << c.inputs.feedTempF << " " << c.inputs.pressureAtm;
    EXPECT_EQ(OutOfRangeMessage(c.bad).empty(), c.bad == SteamEntry::kNone);
  }
}

TEST(ConvertToAtmospheres, EachUnit) {
  EXPECT_EQ(*ConvertToAtmospheres(0, 0), 1);
  EXPECT_EQ(*ConvertToAtmospheres(1, 0), 0);
  EXPECT_DOUBLE_EQ(*ConvertToAtmospheres(1, 14.6959), 1);
  EXPECT_DOUBLE_EQ(*ConvertToAtmospheres(2, 76), 76 * 0.01316);
  EXPECT_DOUBLE_EQ(*ConvertToAtmospheres(3, 1), 145.038 / 14.6959);
  EXPECT_DOUBLE_EQ(*ConvertToAtmospheres(4, 1), 0.9869232667);
  EXPECT_DOUBLE_EQ(*ConvertToAtmospheres(5, 1), 9.869232667);
  EXPECT_FALSE(ConvertToAtmospheres(6, 1).has_value());
  EXPECT_EQ(Format(FahrenheitToCelsius(212), "##,###.#"), "100.");
  EXPECT_EQ(Format(CelsiusToFahrenheit(100), "##,###.#"), "212.");
}

}  // namespace
}  // namespace steam
