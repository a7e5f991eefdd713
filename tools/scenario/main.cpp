// The scenario runner: build/bin/scenario FILE.scn ... runs each scenario
// against the real windows under the offscreen platform.

#include <QApplication>
#include <cstdio>

#include "common/testing/quiet_platform.h"
#include "common/testing/scenario.h"
#include "common/tests/harness_program.h"
#include "common/ui/real_printer.h"
#include "common/ui/window_style.h"

#ifdef SUITE_HAS_KILNAR
#include "kilnar/ui/program.h"
#include "kilnar/ui/viscosity_chart.h"
#endif
#ifdef SUITE_HAS_TENSA
#include "tensa/ui/program.h"
#include "tensa/ui/vapour_chart.h"
#endif
#ifdef SUITE_HAS_STEAM
#include "steam/ui/program.h"
#include "steam/ui/compare_chart.h"
#endif
#ifdef SUITE_HAS_MASSEL
#include "massel/ui/program.h"
#endif
#ifdef SUITE_HAS_ENTHALPY
#include "enthalpy/ui/program.h"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  common::testing::QuietOffscreenWarnings();
  // The programs' own style, so that pictures show the windows as users see them.
  common::ui::InstallWindowStyle();
  // The output libraries' code is linked in: its hooks are installed here, so
  // no library is loaded.
  common::ui::InstallOutputParts();
  std::map<QString, common::ui::ProgramStarter> programs;
  // The harness's own test program, so the runner can be tested without the calculators.
  programs[QStringLiteral("selftest")] = &common::tests::StartHarnessProgram;
#ifdef SUITE_HAS_KILNAR
  programs[QStringLiteral("kilnar")] = &kilnar::ui::StartProgram;
  kilnar::ui::InstallViscosityChart();
#endif
#ifdef SUITE_HAS_TENSA
  programs[QStringLiteral("tensa")] = &tensa::ui::StartProgram;
  tensa::ui::InstallVapourChart();
#endif
#ifdef SUITE_HAS_STEAM
  programs[QStringLiteral("steam")] = &steam::ui::StartProgram;
  steam::ui::InstallCompareChart();
#endif
#ifdef SUITE_HAS_MASSEL
  programs[QStringLiteral("massel")] = &massel::ui::StartProgram;
#endif
#ifdef SUITE_HAS_ENTHALPY
  programs[QStringLiteral("enthalpy")] = &enthalpy::ui::StartProgram;
#endif
  QStringList files = application.arguments();
  files.removeFirst();
  if (files.isEmpty()) {
    std::fputs("usage: scenario FILE.scn...\n", stderr);
    return 2;
  }
  const common::testing::ScenarioResult result = common::testing::RunScenarioFiles(files, programs);
  return result.failed == 0 ? 0 : 1;
}
