// libmassel_gui.so: massel's windows. Printing is in libmassel_output.so, loaded
// when first needed.

#include "common/ui/windows_main.h"
#include "massel/ui/program.h"

extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app) {
  return common::ui::RunWindowLibrary(argc, argv, app, {&massel::ui::StartProgram});
}
