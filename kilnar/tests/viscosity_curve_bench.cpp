#include <benchmark/benchmark.h>

#include "kilnar/model/ash_calc.h"
#include "kilnar/model/viscosity_curve.h"
#include "kilnar/tests/bench_sample.h"

namespace {

// The series of the viscosity chart, built on every redraw of an open chart.
void BM_BuildViscosityCurve(benchmark::State& state) {
  kilnar::model::AshState s = kilnar::bench::WorkedSample(0, 1000);
  kilnar::model::CalculateAsh(s);
  for (auto _ : state) {
    kilnar::model::ViscosityCurve curve = kilnar::model::BuildViscosityCurve(s);
    benchmark::DoNotOptimize(curve.fluid.data());
  }
}
BENCHMARK(BM_BuildViscosityCurve);

}  // namespace
