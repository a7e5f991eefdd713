#include <benchmark/benchmark.h>

#include "tensa/model/table.h"
#include "tensa/model/vapour_curve.h"

namespace {

// The series of the vapour pressure chart, built on every redraw of an open
// chart: sodium with three typed temperatures.
void BM_BuildVapourCurve(benchmark::State& state) {
  tensa::model::Selection selection;
  tensa::model::PickElement(selection, *tensa::model::FindElement("Sodium"));
  const float typed[] = {500, 700, 850};
  std::array<bool, tensa::model::kRowCount> filled{};
  for (int row = 0; row < 3; ++row) {
    tensa::model::EnterTemperature(selection, row, typed[row]);
    filled[row] = true;
  }
  for (auto _ : state) {
    tensa::model::VapourCurve curve = tensa::model::BuildVapourCurve(selection, filled);
    benchmark::DoNotOptimize(curve.curve.data());
  }
}
BENCHMARK(BM_BuildVapourCurve);

}  // namespace
