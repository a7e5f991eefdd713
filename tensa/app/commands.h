#pragma once
// The headless subcommands: `tensa list` and `tensa calc`.

#include <QStringList>
#include <string>

namespace tensa::app {

// Help text of the subcommands, for --help.
QString CommandsHelp();

// What a subcommand gives: exit status 0 with the text for stdout, or 2 with
// a one-line message naming the problem.
struct CommandOutput {
  int status = 0;
  std::string text;
  QString error;
};

// Runs one subcommand; arguments[0] is the subcommand.
CommandOutput RunCommand(const QStringList& arguments);

}  // namespace tensa::app
