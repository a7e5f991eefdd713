#include <benchmark/benchmark.h>

#include <string>

#include "common/runtime/line_printer.h"
#include "kilnar/io/report.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/tests/bench_sample.h"

namespace {

using kilnar::model::AshState;

AshState ReportSample() { return kilnar::bench::WorkedSample(12000, 250); }

// The "All Results" print: the calculation and the three sections.
void BM_BuildReportAll(benchmark::State& state) {
  AshState s = ReportSample();
  const kilnar::io::ReportFields fields = kilnar::io::FieldsFromInputs(s);
  for (auto _ : state) {
    auto documents = kilnar::io::BuildReport(s, kilnar::io::kReportAll, fields);
    benchmark::DoNotOptimize(documents);
  }
}
BENCHMARK(BM_BuildReportAll);

// The same report to its plain-text rendering, as `kilnar report` prints it.
void BM_RenderReportAll(benchmark::State& state) {
  AshState s = ReportSample();
  const kilnar::io::ReportFields fields = kilnar::io::FieldsFromInputs(s);
  for (auto _ : state) {
    std::string text = common::RenderText(kilnar::io::BuildReport(s, kilnar::io::kReportAll, fields));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_RenderReportAll);

}  // namespace
