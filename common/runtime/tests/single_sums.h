#pragma once
// Running sums rounded to single after every step, built with the optimiser at
// its most aggressive, for single_test.cpp.

#include <array>

namespace common::test {

using Steps = std::array<double, 4>;

struct SumPair {
  float first = 0.0f;
  float second = 0.0f;
};

struct DoublePair {
  double first = 0.0;
  double second = 0.0;
};

// Adds a[i] and b[i] to two sums, each stored as single after every step.
SumPair StoredSingleSums(const Steps& a, const Steps& b);

// The same with sums held in double, each rounded through single after every step.
DoublePair HeldAsSingleSums(const Steps& a, const Steps& b);

}  // namespace common::test
