#pragma once
// The headless subcommands: "steam calc" and "steam saturation".

#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace steam::app {

// Runs one subcommand; arguments[0] is the subcommand. Returns the exit status.
int RunCommand(const QStringList& arguments);

// Usage text of the subcommands, for --help.
QString CommandsHelp();

// True for the commands that draw (plot), which the window library runs.
bool PlotCommandDraws(const QStringList& arguments);

// Usage lines of "plot", for --help.
QString PlotCommandHelp();

// Parses a command's options, adding --help, which writes `help`. A bad option
// or a stray argument is a usage error. Returns the exit status when the
// command ends here.
std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments, const QString& help);

// A number option, required; sets `value` or gives the exit status of the error.
std::optional<int> NumberOption(const QCommandLineParser& parser, const QString& name, double& value);

}  // namespace steam::app
