#include <benchmark/benchmark.h>

#include <string>

#include "kilnar/io/data_file.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/tests/bench_sample.h"

namespace {

using kilnar::model::AshState;

AshState WorkedSample() { return kilnar::bench::WorkedSample(11000, 100); }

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
