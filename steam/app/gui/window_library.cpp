// libsteam_gui.so: steam's windows. The compare chart window, printing and the
// command that draws are in libsteam_output.so, loaded when first needed.

#include "common/ui/windows_main.h"
#include "steam/ui/program.h"

extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app) {
  return common::ui::RunWindowLibrary(argc, argv, app, {&steam::ui::StartProgram});
}
