#pragma once
// The scenario harness: runs scenario files (one step a line) against the real
// windows of the programs, with scripted message boxes, file dialogs, printer,
// timers and program end.

#include <QString>
#include <QStringList>
#include <map>

#include "common/ui/program.h"

namespace common::testing {

struct ScenarioResult {
  int passed = 0;
  int failed = 0;
};

// Runs each file and prints one line per failing scenario (file, line, step and
// what was found), then "N passed, N failed" last.
ScenarioResult RunScenarioFiles(const QStringList& files,
                                const std::map<QString, common::ui::ProgramStarter>& programs);

}  // namespace common::testing
