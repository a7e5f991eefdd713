// libkilnar_gui.so: kilnar's windows. The chart window, printing and the
// commands that draw are in libkilnar_output.so, loaded when first needed.

#include "common/ui/windows_main.h"
#include "kilnar/ui/program.h"

extern "C" Q_DECL_EXPORT int SuiteWindowLibraryMain(int& argc, char** argv, const common::ui::AppDescription& app) {
  return common::ui::RunWindowLibrary(argc, argv, app, {&kilnar::ui::StartProgram, &kilnar::ui::StartProgramWithFile});
}
