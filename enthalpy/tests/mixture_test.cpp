#include "enthalpy/model/mixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enthalpy/model/result_texts.h"

namespace enthalpy::model {
namespace {

enum Row { H2, O2, N2, Air, CO, CO2, H2O, NO, SO2, HCl, CH4, HBr };

MixtureInput Mixture(std::initializer_list<std::pair<Row, float>> amounts, float upper, float lower = 0.0f,
                     std::int16_t units = kMetric, Row compound = H2, bool latent = false) {
  MixtureInput in;
  for (const auto& [row, mols] : amounts) in.mols[row] = mols;
  in.upperTemp = upper;
  in.lowerTemp = lower;
  in.unitIndex = units;
  in.compoundIndex = compound;
  in.includeLatent = latent;
  return in;
}

TEST(Mixture, NitrogenToThousandDegreesMetric) {
  // 6.77 x 984.5 + 0.0008155 x (1000000 - 240.25) - 0.000000115 x (1000000000 - 3723.875)
  const MixtureResult r = Calculate(Mixture({{N2, 1.0f}}, 1000.0f, 0.0f, kMetric, N2));
  EXPECT_NEAR(r.enthalpyUpper, 7365.37, 0.01);
  EXPECT_EQ(r.enthalpyUpper, 7365.36962890625f);
  EXPECT_EQ(r.enthalpyCompound, r.enthalpyUpper);
  EXPECT_EQ(r.enthalpyLower, -105.1304931640625f);
  EXPECT_EQ(r.gain, 7470.5f);
  ASSERT_TRUE(r.meanCpCompound && r.meanCpMixture);
  EXPECT_EQ(*r.meanCpCompound, 7.481330394744873f);
  EXPECT_EQ(*r.meanCpMixture, *r.meanCpCompound);

  const ResultTexts t = FormatResults(r);
  EXPECT_EQ(t.enthalpyUpper, "7,365.37");
  EXPECT_EQ(t.enthalpyLower, "-105.13");
  EXPECT_EQ(t.gain, "7,470.50");
  EXPECT_EQ(t.meanCpMixture, "7.481");
  EXPECT_EQ(t.molPercent[N2], "100.000");
  EXPECT_EQ(t.molPercent[H2], "0.000");
  EXPECT_EQ(t.totalPercent, "100.000");
}

// Expected values from an independent evaluation of the same single-precision steps.
struct Case {
  const char* name;
  MixtureInput input;
  float lower, upper, compound, gain, latent;
  std::optional<float> cpCompound, cpMixture;
};

TEST(Mixture, WorkedMixturesInBothUnitSystems) {
  const Case cases[] = {
      {"N2 English", Mixture({{N2, 1}}, 1000, 0, kEnglish, N2), -405.4097900390625f, 6756.45458984375f,
       6756.45458984375f, 7161.8642578125f, 0, 7.187717437744141f, 7.187717437744141f},
      {"N2 and CO2", Mixture({{N2, 600}, {CO2, 600}}, 1000, 200, kMetric, CO2), 1846361.875f, 11394906.0f,
       6975684.0f, 9548544.0f, 0, 11.809182167053223f, 9.645256042480469f},
      {"flue gas, water, latent, metric", Mixture({{N2, 70}, {CO2, 12}, {H2O, 10}, {O2, 8}}, 1200, 150, kMetric, H2O, true),
       204841.40625f, 1096367.0f, 218179.0f, 891525.625f, 105950.0f, 9.474800109863281f, 8.361477851867676f},
      {"flue gas, water, latent, English", Mixture({{N2, 70}, {CO2, 12}, {H2O, 10}, {O2, 8}}, 2000, 300, kEnglish, H2O, true),
       367212.4375f, 1797163.0f, 371873.375f, 1429950.5f, 190710.0f, 9.338318824768066f, 8.280685424804688f},
      {"methane English", Mixture({{CH4, 2.5f}}, 500, 100, kEnglish, CH4), 840.2392578125f, 9222.4423828125f,
       9222.4423828125f, 8382.203125f, 0, 8.384038925170898f, 8.384038925170898f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MixtureResult r = Calculate(c.input);
    EXPECT_EQ(r.enthalpyLower, c.lower);
    EXPECT_EQ(r.enthalpyUpper, c.upper);
    EXPECT_EQ(r.enthalpyCompound, c.compound);
    EXPECT_EQ(r.gain, c.gain);
    EXPECT_EQ(r.latentHeat, c.latent);
    EXPECT_EQ(r.meanCpCompound, c.cpCompound);
    EXPECT_EQ(r.meanCpMixture, c.cpMixture);
  }
}

TEST(Mixture, LatentHeatMovesBothTotalsButNotTheGain) {
  for (const std::int16_t units : {kMetric, kEnglish}) {
    SCOPED_TRACE(units);
    MixtureInput in = Mixture({{H2O, 2}, {N2, 5}}, 800, 100, units, N2);
    const MixtureResult dry = Calculate(in);
    in.includeLatent = true;
    const MixtureResult wet = Calculate(in);
    const float latent = units == kMetric ? 2 * 10595.0f : 2 * 19071.0f;
    EXPECT_EQ(wet.latentHeat, latent);
    EXPECT_FLOAT_EQ(wet.enthalpyLower - dry.enthalpyLower, latent);
    EXPECT_FLOAT_EQ(wet.enthalpyUpper - dry.enthalpyUpper, latent);
    EXPECT_FLOAT_EQ(wet.gain, dry.gain);
    // The compound of interest is not water: its enthalpy and the mean specific heats stay dry.
    EXPECT_EQ(wet.enthalpyCompound, dry.enthalpyCompound);
    EXPECT_FLOAT_EQ(*wet.meanCpMixture, *dry.meanCpMixture);
    EXPECT_EQ(wet.meanCpCompound, dry.meanCpCompound);
  }
}

TEST(Mixture, WaterAsCompoundCarriesItsLatentHeatButNotInItsMeanSpecificHeat) {
  MixtureInput in = Mixture({{H2O, 3}}, 500, 0, kMetric, H2O);
  const MixtureResult dry = Calculate(in);
  in.includeLatent = true;
  const MixtureResult wet = Calculate(in);
  EXPECT_EQ(wet.enthalpyCompound, dry.enthalpyCompound + 3 * 10595.0f);
  EXPECT_EQ(wet.meanCpCompound, dry.meanCpCompound);
  EXPECT_NEAR(*dry.meanCpCompound, dry.enthalpyCompound / 3.0 / (500 - 15.5), 1e-5);
}

TEST(Mixture, EmptyMixture) {
  const MixtureResult r = Calculate(Mixture({}, 1000));
  EXPECT_EQ(r.totalMols, 0.0f);
  EXPECT_EQ(r.enthalpyLower, 0.0f);
  EXPECT_EQ(r.enthalpyUpper, 0.0f);
  EXPECT_FALSE(r.molPercent);
  EXPECT_FALSE(r.meanCpCompound);
  EXPECT_FALSE(r.meanCpMixture);
  EXPECT_TRUE(r.meanCpMixtureNotApplicable);

  const ResultTexts t = FormatResults(r);
  EXPECT_EQ(t.meanCpMixture, "N/A");
  EXPECT_EQ(t.meanCpCompound, "");
  EXPECT_EQ(t.molPercent[N2], "");
  EXPECT_EQ(t.totalPercent, "");
  EXPECT_EQ(t.enthalpyUpper, ".00");
}

TEST(Mixture, NoMeanSpecificHeatAtTheReferenceTemperature) {
  for (const auto& [units, reference] : {std::pair{kMetric, 15.5f}, std::pair{kEnglish, 60.0f}}) {
    SCOPED_TRACE(units);
    const MixtureInput withGas = Mixture({{N2, 1}}, reference, 0, units, N2);
    const MixtureResult r = Calculate(withGas);
    EXPECT_FALSE(r.meanCpCompound);
    EXPECT_FALSE(r.meanCpMixture);
    EXPECT_FALSE(r.meanCpMixtureNotApplicable);
    const ResultTexts t = FormatResults(r);
    EXPECT_EQ(t.meanCpCompound, "");
    EXPECT_EQ(t.meanCpMixture, "");
    // Not "N/A" for an empty mixture either: nothing is computed at the reference.
    EXPECT_EQ(FormatResults(Calculate(Mixture({}, reference, 0, units))).meanCpMixture, "");
  }
}

TEST(Mixture, CompoundWithoutAmountHasNoMeanSpecificHeat) {
  const MixtureResult r = Calculate(Mixture({{N2, 1}}, 1000, 0, kMetric, O2));
  EXPECT_EQ(r.enthalpyCompound, 0.0f);
  EXPECT_FALSE(r.meanCpCompound);
  EXPECT_TRUE(r.meanCpMixture);
}

TEST(Mixture, MethaneIsNearlyAConstantSpecificHeat) {
  for (const float upper : {100.0f, 500.0f, 1500.0f}) {
    const MixtureResult r = Calculate(Mixture({{CH4, 1}}, upper, 0, kMetric, CH4));
    EXPECT_NEAR(*r.meanCpMixture, 8.381272, 0.01) << upper;
  }
}

TEST(Mixture, ShownTotalPercentAddsTheRoundedShares) {
  const ResultTexts thirds = FormatResults(Calculate(Mixture({{H2, 1}, {O2, 1}, {N2, 1}}, 100)));
  EXPECT_EQ(thirds.molPercent[H2], "33.333");
  EXPECT_EQ(thirds.totalPercent, "99.999");

  const MixtureResult halves = Calculate(Mixture({{O2, 600}, {CO, 600}}, 100));
  EXPECT_EQ(TotalMolsText(halves.totalMols), "1,200.000");
  const ResultTexts t = FormatResults(halves);
  EXPECT_EQ(t.molPercent[O2], "50.000");
  EXPECT_EQ(t.molPercent[CO], "50.000");
  EXPECT_EQ(t.totalPercent, "100.000");
}

TEST(Mixture, TotalIsASinglePrecisionRunningSum) {
  std::array<float, kGasCount> mols{};
  mols[0] = 16777216.0f;  // 2^24: adding 1 is lost in single precision
  mols[1] = 1.0f;
  mols[2] = 1.0f;
  EXPECT_EQ(SumMols(mols), 16777216.0f);
}

TEST(Mixture, OverflowNeverShowsAsInfinityOrNan) {
  const MixtureResult huge = Calculate(Mixture({{N2, 3e38f}, {O2, 3e38f}}, 1e30f, -1e30f, kMetric, N2, true));
  EXPECT_TRUE(std::isinf(huge.totalMols));
  const ResultTexts t = FormatResults(huge);
  for (const std::string& text : {t.enthalpyLower, t.enthalpyUpper, t.gain, t.enthalpyCompound, t.meanCpCompound,
                                   t.meanCpMixture, t.totalPercent, t.molPercent[N2], TotalMolsText(huge.totalMols)}) {
    EXPECT_EQ(text.find_first_of("infaINFA"), std::string::npos) << text;
  }
}

TEST(Entry, ReadsWholeNumbersThatFitSinglePrecision) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"12", 12.0f}, {" 1.5 ", 1.5f}, {"-40", -40.0f}, {"1e3", 1000.0f}, {"1,000", 1000.0f},
      {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"-", std::nullopt},
      {"1e39", std::nullopt}, {"1e400", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ReadEntry(text), expected) << '"' << text << '"';
}

TEST(GasTable, FindsShortNamesInAnyCase) {
  EXPECT_EQ(FindGas("H2"), 0);
  EXPECT_EQ(FindGas("air"), 3);
  EXPECT_EQ(FindGas("hcl"), 9);
  EXPECT_EQ(FindGas("HBR"), 11);
  EXPECT_EQ(FindGas("N"), std::nullopt);
  EXPECT_EQ(FindGas(""), std::nullopt);
}

}  // namespace
}  // namespace enthalpy::model
