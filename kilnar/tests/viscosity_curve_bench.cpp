#include <benchmark/benchmark.h>

#include "kilnar/model/ash_calc.h"
#include "kilnar/model/viscosity_curve.h"

namespace {

// The series of the viscosity chart, built on every redraw of an open chart.
void BM_BuildViscosityCurve(benchmark::State& state) {
  kilnar::model::AshState s;
  const float values[] = {50, 25, 5, 1, 12, 1, 2, 1.2f, 0.3f, 0, 2, 10, 30, 50, 10};
  for (int i = 0; i < 15; ++i) s.InputValues[i] = values[i];
  s.EnteredViscosity = 1000;
  kilnar::model::ApplyInputValues(s);
  kilnar::model::CalculateAsh(s);
  for (auto _ : state) {
    kilnar::model::ViscosityCurve curve = kilnar::model::BuildViscosityCurve(s);
    benchmark::DoNotOptimize(curve.fluid.data());
  }
}
BENCHMARK(BM_BuildViscosityCurve);

}  // namespace
