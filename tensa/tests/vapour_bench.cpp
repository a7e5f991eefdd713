// One vapour-pressure row: the equation, the unit conversion and the display text.

#include <benchmark/benchmark.h>

#include "tensa/model/table.h"
#include "tensa/model/vapour.h"

namespace {

using namespace tensa::model;

void RowOfForm(benchmark::State& state, int element, float celsius, int pressureUnit) {
  const ElementRecord& record = Element(element);
  const int form = ElementEquationForm(record.form);
  const double factor = FindPressureUnit(pressureUnit)->factor;
  // Read through a volatile so that every call sees the temperature afresh.
  volatile float temperature = celsius;
  for (auto _ : state) {
    auto row = EvaluateRow(form, record.a, record.b, record.c, temperature, factor);
    if (!row) {
      state.SkipWithError("the row has no result");
      break;
    }
    benchmark::DoNotOptimize(row->text.data());
    benchmark::ClobberMemory();
  }
}

// Actinium (Antoine form) in mm Hg, Aluminum (form 3) in atmospheres, Boron
// (form 4) in kg/m2 (scientific pattern), Bromine (form 5) in psi.
BENCHMARK_CAPTURE(RowOfForm, Antoine_mmHg, 0, 3198.0f, 0);
BENCHMARK_CAPTURE(RowOfForm, Form3_atm, 1, 2056.0f, 1);
BENCHMARK_CAPTURE(RowOfForm, Form4_kgm2, 10, 3860.0f, 7);
BENCHMARK_CAPTURE(RowOfForm, Form5_psi, 11, 58.8f, 2);

}  // namespace
