// libtensa_gui.so: tensa's windows. The vapour pressure chart window, printing and the
// command that draws are in libtensa_output.so, loaded when first needed.

#include "common/ui/windows_main.h"
#include "tensa/ui/program.h"

extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app) {
  return common::ui::RunWindowLibrary(argc, argv, app, {&tensa::ui::StartProgram});
}
