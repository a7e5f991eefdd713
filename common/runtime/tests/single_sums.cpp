#include "common/runtime/tests/single_sums.h"

#include "common/runtime/single.h"

// Built at -O3 whatever the build type (see CMakeLists.txt): the two sums of
// each function side by side, over a loop of fixed length that the optimiser
// unrolls, are what the straight-line vectoriser packs into one vector.

namespace common::test {

SumPair StoredSingleSums(const Steps& a, const Steps& b) {
  SumPair sums;
  for (std::size_t i = 0; i < a.size(); ++i) {
    sums.first = StoreSingle(sums.first + a[i]);
    sums.second = StoreSingle(sums.second + b[i]);
  }
  return sums;
}

DoublePair HeldAsSingleSums(const Steps& a, const Steps& b) {
  DoublePair sums;
  for (std::size_t i = 0; i < a.size(); ++i) {
    sums.first = AsSingle(sums.first + a[i]);
    sums.second = AsSingle(sums.second + b[i]);
  }
  return sums;
}

}  // namespace common::test
