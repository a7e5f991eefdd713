#pragma once
// `tensa plot ELEMENT [--compound K] [--temp-unit U] [--pressure-unit P]
// --out FILE.png|FILE.svg [T ...]`: the vapour pressure chart as a picture.

#include <QStringList>

namespace tensa::app {

// arguments[0] is "plot". Returns the exit status.
int RunPlotCommand(const QStringList& arguments);

}  // namespace tensa::app
