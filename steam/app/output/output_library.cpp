// libsteam_output.so: steam's compare chart window, printing and PDF files, and the
// command that draws (the compare chart as a picture), over the windows of libsteam_gui.so.

#include "common/ui/output_library.h"
#include "common/ui/real_printer.h"
#include "steam/app/output/plot_command.h"
#include "steam/ui/compare_chart.h"

extern "C" Q_DECL_EXPORT void SuiteOutputLibraryInstall() {
  common::ui::InstallOutputParts();
  steam::ui::InstallCompareChart();
  common::ui::Output().runDrawingCommand = &steam::app::RunPlotCommand;
}
