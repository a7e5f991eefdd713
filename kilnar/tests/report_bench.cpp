#include <benchmark/benchmark.h>

#include <string>

#include "common/runtime/line_printer.h"
#include "kilnar/io/report.h"
#include "kilnar/model/ash_calc.h"

namespace {

using kilnar::model::AshState;

AshState ReportSample() {
  AshState s;
  const float values[] = {50, 25, 5, 1, 12, 1, 2, 1.2f, 0.3f, 0, 2, 10, 30, 50, 10, 1, 12000};
  for (int i = 0; i < 17; ++i) s.InputValues[i] = values[i];
  s.EnteredViscosity = 250;
  kilnar::model::ApplyInputValues(s);
  return s;
}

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
