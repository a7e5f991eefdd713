#pragma once
// `steam plot --pressure ATM --out FILE.png|FILE.svg [--units btu|kcal|kj]`:
// the compare chart (program against IAPWS-IF97) as a picture.

#include <QStringList>

namespace steam::app {

// arguments[0] is "plot". Returns the exit status.
int RunPlotCommand(const QStringList& arguments);

}  // namespace steam::app
