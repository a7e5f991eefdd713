#include "common/testing/scenario.h"

#include <cstdio>

namespace common::testing {

ScenarioResult RunScenarioFiles(const QStringList& files,
                                const std::map<QString, common::ui::ProgramStarter>& programs) {
  (void)programs;
  ScenarioResult result;
  result.failed = static_cast<int>(files.size());
  std::printf("%d passed, %d failed\n", result.passed, result.failed);
  return result;
}

}  // namespace common::testing
