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
  QStringList failures;  // the failure lines printed, "FILE:LINE: STEP: what was found"
};

// Runs each file and prints one line per failing scenario (file, line, step and
// what was found), then "N passed, N failed" last.
ScenarioResult RunScenarioFiles(const QStringList& files,
                                const std::map<QString, common::ui::ProgramStarter>& programs);

// Splits one scenario line into words as a shell does: blanks separate words,
// double quotes keep blanks (inside them \" is a quote, \\ a backslash, \n a
// line feed and \t a tab), a backslash outside quotes takes the next character
// as it is, and a '#' at the start of a word begins a comment. Single quotes
// are ordinary characters. Sets *error (and returns what was read) when a
// quote is left open.
QStringList SplitWords(const QString& line, QString* error);

}  // namespace common::testing
