// One full mixture calculation per iteration: all twelve gases, both
// temperatures, latent heat and both mean specific heats.

#include <benchmark/benchmark.h>

#include "enthalpy/model/mixture.h"

namespace {

void BM_Calculate(benchmark::State& state, std::int16_t units) {
  enthalpy::model::MixtureInput input;
  for (int i = 0; i < enthalpy::model::kGasCount; ++i) input.mols[i] = 1.5f + static_cast<float>(i);
  input.upperTemp = 1200.0f;
  input.lowerTemp = 150.0f;
  input.unitIndex = units;
  input.compoundIndex = enthalpy::model::kWaterIndex;
  input.includeLatent = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    enthalpy::model::MixtureResult result = enthalpy::model::Calculate(input);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK_CAPTURE(BM_Calculate, metric, enthalpy::model::kMetric);
BENCHMARK_CAPTURE(BM_Calculate, english, enthalpy::model::kEnglish);

}  // namespace
