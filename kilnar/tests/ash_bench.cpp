#include <benchmark/benchmark.h>

#include <string>

#include "kilnar/io/data_file.h"
#include "kilnar/model/ash_calc.h"

namespace {

using kilnar::model::AshState;

AshState WorkedSample() {
  AshState s;
  const float values[] = {50, 25, 5, 1, 12, 1, 2, 1.2f, 0.3f, 0, 2, 10, 30, 50, 10, 1, 11000};
  for (int i = 0; i < 17; ++i) s.InputValues[i] = values[i];
  s.EnteredViscosity = 100;
  kilnar::model::ApplyInputValues(s);
  return s;
}

// A repeated calculation, as a result window runs it on every keystroke
// (the reset step included).
void BM_CalculateAsh(benchmark::State& state) {
  AshState s = WorkedSample();
  for (auto _ : state) {
    kilnar::model::CalculateAsh(s);
    benchmark::DoNotOptimize(s.SeggainiResult);
  }
}
BENCHMARK(BM_CalculateAsh);

// Reading the 28 lines of a data file (no disk).
void BM_ParseDataFile(benchmark::State& state) {
  const std::string text = *kilnar::io::DataFileText(WorkedSample());
  AshState s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kilnar::io::ParseDataFileText(text, s));
  }
}
BENCHMARK(BM_ParseDataFile);

}  // namespace
