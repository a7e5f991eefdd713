#pragma once
// `kilnar report FILE.IN [--section ...] [--pdf OUT.pdf] [entry options]`.

#include <QStringList>

namespace kilnar::app {

// arguments[0] is "report". Returns the exit status.
int RunReportCommand(const QStringList& arguments);

}  // namespace kilnar::app
