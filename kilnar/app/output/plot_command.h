#pragma once
// `kilnar plot FILE.IN --out FILE.png|FILE.svg [--viscosity P]`: the slag
// viscosity chart of a data file as a picture.

#include <QStringList>

namespace kilnar::app {

// arguments[0] is "plot". Returns the exit status.
int RunPlotCommand(const QStringList& arguments);

}  // namespace kilnar::app
