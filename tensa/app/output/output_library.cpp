// libtensa_output.so: tensa's vapour pressure chart window, printing and PDF files, and the
// command that draws (the vapour pressure chart as a picture), over the windows of libtensa_gui.so.

#include "common/ui/output_library.h"
#include "common/ui/real_printer.h"
#include "tensa/app/output/plot_command.h"
#include "tensa/ui/vapour_chart.h"

extern "C" Q_DECL_EXPORT void SuiteOutputLibraryInstall() {
  common::ui::InstallOutputParts();
  tensa::ui::InstallVapourChart();
  common::ui::Output().runDrawingCommand = &tensa::app::RunPlotCommand;
}
