// The saturation calculator: vapour-pressure equation, temperature search and units.
#include "steam/model/saturation.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/runtime/format.h"

namespace steam {
namespace {

using common::Format;

TEST(SaturationPressure, BoilingPointOfWater) {
  EXPECT_EQ(Format(SaturationPressureAtm(373.16F), "##,##0.00"), "1.00");
  EXPECT_EQ(TemperatureToKelvin(kCelsius, 100), 373.16F);
  EXPECT_EQ(TemperatureToKelvin(kFahrenheit, 212), 373.16F);
  EXPECT_EQ(Format(KelvinToTemperature(kFahrenheit, 373.16F), "##0.00"), "212.00");
}

TEST(SaturationTemperatureSearch, WorkedTargets) {
  struct Case {
    double target;
    const char* celsius;
    const char* fahrenheit;
  };
  const Case cases[] = {
      {1, "100.00", "212.00"},
      {10, "180.45", "356.81"},
      {100, "311.95", "593.51"},
  };
  for (const Case& c : cases) {
    const std::optional<SaturationSearch> found = SaturationTemperatureSearch(c.target);
    ASSERT_TRUE(found.has_value()) << c.target;
    EXPECT_EQ(Format(KelvinToTemperature(kCelsius, found->kelvin), "##0.00"), c.celsius);
    EXPECT_EQ(Format(KelvinToTemperature(kFahrenheit, found->kelvin), "##0.00"), c.fahrenheit);
  }
  EXPECT_EQ(Format(SaturationTemperatureSearch(1)->kelvin, "0.0000"), "373.1600");
}

TEST(SaturationTemperatureSearch, EndsOneStepAboveTheLastPressureTried) {
  // Over the whole accepted range the search ends, and the last pressure it
  // tried lies at or below the target.
  for (double target = 1e-4; target < kCriticalPressureAtm; target *= 1.07) {
    const std::optional<SaturationSearch> found = SaturationTemperatureSearch(target);
    ASSERT_TRUE(found.has_value()) << target;
    EXPECT_LE(found->lastPressure, target);
    EXPECT_GT(SaturationPressureAtm(found->kelvin + 0.001F), target * (1 - 1e-5)) << target;
  }
}

TEST(SaturationTemperatureSearch, AboveThePressureAt645KelvinGoesPastTheCriticalPoint) {
  EXPECT_GT(SaturationPressureAtm(645), 212);
  const std::optional<SaturationSearch> found = SaturationTemperatureSearch(215);
  ASSERT_TRUE(found.has_value());
  EXPECT_GT(found->kelvin, 647.27F);
}

TEST(SaturationTemperatureSearch, RefusesTargetsOutsideTheRange) {
  for (double target : {0.0, -1.0, kCriticalPressureAtm, 300.0, 1e9}) {
    EXPECT_FALSE(SearchTargetInRange(target)) << target;
    EXPECT_FALSE(SaturationTemperatureSearch(target).has_value()) << target;
  }
  EXPECT_TRUE(SaturationTemperatureSearch(218.16).has_value());
}

TEST(KelvinInRange, AbsoluteZeroAndBelowAreRefused) {
  EXPECT_TRUE(KelvinInRange(373.16F));
  EXPECT_FALSE(KelvinInRange(0));
  EXPECT_FALSE(KelvinInRange(-10));
  EXPECT_FALSE(KelvinInRange(std::numeric_limits<float>::infinity()));
}

TEST(PressureUnits, OneAtmosphereInEachUnitAndBack) {
  // 212 deg F in each pressure unit: the text written into the pressure field,
  // and the pressure held once that text is read back.
  struct Case {
    int unit;
    const char* name;
    const char* text;
    float heldAtm;
  };
  const Case cases[] = {
      {0, "psi gauge", "0.0000", 1.0F},
      {1, "psi (abs.)", "14.6959", 1.0F},
      {2, "centimeters Hg (abs.)", "76.0000", 1.0F},
      {3, "mega Pasal (abs.)", "0.1013", 0.9997533F},
      {4, "bar (abs.)", "1.0132", 0.99995071F},
      {5, "newtons/sq.mm (abs.)", "0.1013", 0.9997533F},
      {6, "atmospheres (abs.)", "1.00", 1.0F},
  };
  const float atm = SaturationPressureAtm(TemperatureToKelvin(kFahrenheit, 212));
  for (const Case& c : cases) {
    EXPECT_EQ(SatPressUnitName(c.unit), c.name);
    const PressureField field = SolvedPressureField(c.unit, atm);
    EXPECT_EQ(field.text, c.text) << c.unit;
    EXPECT_FALSE(field.fromEquation);
    EXPECT_EQ(field.heldAtm, c.heldAtm) << c.unit;
    EXPECT_EQ(Format(field.heldAtm, "###,##0.00"), "1.00");
  }
  EXPECT_FALSE(PressureToAtm(7, 1).has_value());
}

TEST(PressureUnits, OneAtmosphereTypedInEachUnitBoilsAt100Celsius) {
  // The typed pressure, converted and shown in atmospheres, is the search target.
  const float typed[kSatPressUnitCount] = {0, 14.6959F, 76, 0.101325F, 1.01325F, 0.101325F, 1};
  for (int unit = 0; unit < kSatPressUnitCount; ++unit) {
    const std::string atmText = Format(*PressureToAtm(unit, typed[unit]), "###,##0.00");
    EXPECT_EQ(atmText, "1.00") << unit;
    const std::optional<SaturationSearch> found = SaturationTemperatureSearch(SearchTargetFromText(atmText));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Format(KelvinToTemperature(kCelsius, found->kelvin), "##0.00"), "100.00") << unit;
  }
}

TEST(PressureUnits, ThousandsCommaKeepsThePressureFromTheEquation) {
  // 250 deg C is 39.25 atm, 2,983.2742 cm Hg: read back, the text would stop at the comma.
  const float atm = SaturationPressureAtm(TemperatureToKelvin(kCelsius, 250));
  const PressureField field = SolvedPressureField(2, atm);
  EXPECT_EQ(field.text, "2,983.2742");
  EXPECT_TRUE(field.fromEquation);
  EXPECT_EQ(field.heldAtm, atm);
  EXPECT_EQ(Format(field.heldAtm, "###,##0.00"), "39.25");
}

TEST(SearchTargetFromText, ReadsThousandsWholeAndOtherTextLeniently) {
  EXPECT_EQ(SearchTargetFromText("1.00"), 1);
  EXPECT_EQ(SearchTargetFromText("1,234.00"), 1234);
  EXPECT_EQ(SearchTargetFromText("12abc"), 12);
  EXPECT_EQ(SearchTargetFromText(""), 0);
}

}  // namespace
}  // namespace steam
