// Cost of one full steam point and of one saturation temperature search.
#include <benchmark/benchmark.h>

#include "steam/model/saturation.h"
#include "steam/model/steam_properties.h"

namespace {

void BM_SteamPoint(benchmark::State& state) {
  steam::SteamInputs inputs{600, 200, 10, steam::kEnglish};
  for (auto _ : state) {
    benchmark::DoNotOptimize(inputs);
    steam::SteamOutcome outcome = steam::CalculateSteamProperties(inputs);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_SteamPoint);

void BM_SaturationSearch(benchmark::State& state) {
  double target = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(target);
    auto found = steam::SaturationTemperatureSearch(target);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SaturationSearch);

}  // namespace
