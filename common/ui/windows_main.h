#pragma once
// The window half of the shared main(), run inside a program's window library
// (lib<name>_gui.so): the GUI application, the windows, and the commands that
// draw (run by the output library). A program's library exports
// SuiteWindowLibraryMain (app_main.h), which hands its windows to
// RunWindowLibrary:
//
//   extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv,
//                                                       const common::ui::AppDescription& app) {
//     return common::ui::RunWindowLibrary(argc, argv, app, {&StartProgram});
//   }

#include <QStringList>
#include <memory>

#include "common/ui/app_main.h"
#include "common/ui/program.h"

namespace common::ui {

struct WindowLibrary {
  ProgramStarter startWindows = nullptr;
  // For a program that opens a data file named as its only argument
  // (AppDescription::opensFile): starts the windows with that file.
  std::unique_ptr<ProgramSession> (*startWindowsWithFile)(const QString& path) = nullptr;
};

// Runs the drawing command in argv (one for which app.commandDraws is true)
// under a GUI application, in the program's output library
// (output_library.h); otherwise opens the windows and runs them until the
// program ends.
int RunWindowLibrary(int& argc, char** argv, const AppDescription& app, const WindowLibrary& library);

}  // namespace common::ui
