#pragma once
// The main() shared by the five programs. It needs Qt Core only: a text
// command runs under a plain QCoreApplication, so it starts fast, needs no
// display and loads none of the widget, chart, SVG and print libraries. The
// windows and the commands that draw live in the program's window library
// (lib<name>_gui.so, see windows_main.h), which RunMain loads only when the
// program opens its windows or runs a drawing command; that library loads the
// output library (output_library.h) in turn, for charts, printing and drawing.
//
// A new text command: its code in <program>/app/ (built into the executable),
// its name in `commands` and its call in `runCommand`. A new drawing command:
// its code in <program>/app/output/ (built into the output library, see
// output_library.h), its name in `commands`, true from `commandDraws`, and its
// call in the library's drawing hook (<program>/app/output/output_library.cpp).

#include <QString>
#include <QStringList>
#include <string>

namespace common::ui {

struct AppDescription {
  QString name;          // "kilnar": the executable's name, used in messages
  QString summary;       // one line: what the program does
  QString commandsHelp;  // the subcommands with their options, for --help
  QStringList commands;  // the known subcommands, text and drawing ones
  // Runs one text subcommand; arguments[0] is the subcommand itself. Returns
  // the exit status: 0 success, 2 usage error or unreadable input.
  // True for a program that opens a data file named as its only argument
  // (anything but a command or an option): the windows start with that file.
  bool opensFile = false;
  int (*runCommand)(const QStringList& arguments) = nullptr;
  // True for a command that draws (a PDF, a picture): the window library runs
  // it, under a GUI application on the offscreen platform (no display needed).
  bool (*commandDraws)(const QStringList& arguments) = nullptr;
};

int RunMain(int argc, char** argv, const AppDescription& app);

// Prints "NAME: MESSAGE" on stderr as one line (white space runs in MESSAGE
// become one space).
void ErrorLine(const QString& program, const QString& message);

// Loads the library at `path` for the rest of the process, every symbol bound
// at load time (a library that cannot work is refused here, not part-way
// through), and finds `entry` in it. Nothing when either fails; `problem` then
// says why, as the dynamic loader words it.
void* LoadLibraryEntry(const QString& path, const char* entry, QString& problem);

// ErrorLine, then returns 2, the status of a usage error.
int UsageError(const QString& program, const QString& message);

// Writes text to stdout exactly as given (UTF-8).
void WriteOut(const QString& text);
void WriteOut(const std::string& text);

}  // namespace common::ui

// The one entry point of a window library, found by this name: it runs the
// drawing command in argv, or else opens the windows and runs them until the
// program ends. Returns the exit status.
extern "C" int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app);
