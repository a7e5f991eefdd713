#pragma once
// enthalpy calc: the mixture calculation on the command line.

#include <QStringList>

namespace enthalpy::app {

// arguments[0] is "calc". Returns the exit status (0, or 2 on a usage error).
int RunCalc(const QStringList& arguments);

extern const char kCalcHelp[];

}  // namespace enthalpy::app
