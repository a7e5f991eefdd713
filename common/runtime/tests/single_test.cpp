#include "common/runtime/single.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/runtime/tests/single_sums.h"

namespace {

using common::test::Steps;

// Exact form for the failure messages: the values differ in the last bit.
std::string Hex(double value) {
  std::ostringstream text;
  text << std::hexfloat << value;
  return text.str();
}

// Two running sums rounded to single after every step must keep every rounding,
// also where the optimiser packs the two into one vector (single_sums.cpp is
// built at -O3 for this). Each case goes into either sum, next to every case.
TEST(SingleRunningSums, EveryStepIsRoundedWhenTwoSumsRunSideBySide) {
  const struct {
    const char* name;
    Steps steps;
    float sum;  // rounded after every step
  } cases[] = {
      // Each addition is below half a unit in the last place of 1 and is lost;
      // added up in double first they would make one unit: 0x1.000002p+0.
      {"additions each too small for single", {1.0, 4e-8, 4e-8, 4e-8}, 1.0f},
      // The enthalpies of O2, N2, CO2 and H2O (8, 70, 12 and 10 kg mol) from
      // 15.5 to 150 deg C; summed in double and rounded once they give
      // 98891.390625 instead.
      {"flue gas enthalpies",
       {0x1.dfe61d5062501p+12, 0x1.fbae37c6be9ebp+15, 0x1.e2dfccf1bad14p+13, 0x1.50cf69fcfb3afp+13},
       98891.3984375f},
  };
  for (const auto& a : cases) {
    for (const auto& b : cases) {
      SCOPED_TRACE(std::string(a.name) + " | " + b.name);
      const common::test::SumPair stored = common::test::StoredSingleSums(a.steps, b.steps);
      EXPECT_EQ(stored.first, a.sum) << "found " << Hex(stored.first);
      EXPECT_EQ(stored.second, b.sum) << "found " << Hex(stored.second);
      const common::test::DoublePair held = common::test::HeldAsSingleSums(a.steps, b.steps);
      EXPECT_EQ(held.first, static_cast<double>(a.sum)) << "found " << Hex(held.first);
      EXPECT_EQ(held.second, static_cast<double>(b.sum)) << "found " << Hex(held.second);
    }
  }
}

}  // namespace
