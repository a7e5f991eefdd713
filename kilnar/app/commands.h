#pragma once
// The headless subcommands of kilnar (besides `report`).

#include <QStringList>

namespace kilnar::app {

// `kilnar calc FILE.IN [--json] [entry options]`. arguments[0] is "calc".
int RunCalcCommand(const QStringList& arguments);

// `kilnar batch FILE.IN... [--csv]`. arguments[0] is "batch". A file that
// cannot be read gives one line on stderr and exit status 1; the others go on.
int RunBatchCommand(const QStringList& arguments);

}  // namespace kilnar::app
