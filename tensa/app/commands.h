#pragma once
// The headless subcommands: `tensa list` and `tensa calc`.

#include <QStringList>

namespace tensa::app {

// Help text of the subcommands, for --help.
QString CommandsHelp();

// Runs one subcommand; arguments[0] is the subcommand. Returns the exit status.
int RunCommand(const QStringList& arguments);

}  // namespace tensa::app
