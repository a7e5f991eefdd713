// libenthalpy_gui.so: enthalpy's windows. Printing is in libenthalpy_output.so, loaded
// when first needed.

#include "common/ui/windows_main.h"
#include "enthalpy/ui/program.h"

extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app) {
  return common::ui::RunWindowLibrary(argc, argv, app, {&enthalpy::ui::StartProgram});
}
