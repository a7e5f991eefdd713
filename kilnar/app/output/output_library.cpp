// libkilnar_output.so: kilnar's viscosity chart window, printing and PDF
// files, and the commands that draw (the chart as a picture, the report as a
// PDF), over the windows of libkilnar_gui.so.

#include "common/ui/output_library.h"
#include "common/ui/printer_output.h"
#include "common/ui/real_printer.h"
#include "kilnar/app/output/plot_command.h"
#include "kilnar/app/report_command.h"
#include "kilnar/ui/viscosity_chart.h"

namespace {

int RunDrawingCommand(const QStringList& arguments) {
  if (arguments.first() == QLatin1String("plot")) return kilnar::app::RunPlotCommand(arguments);
  return kilnar::app::RunReportCommand(arguments, &common::ui::WritePdf);
}

}  // namespace

extern "C" Q_DECL_EXPORT void SuiteOutputLibraryInstall() {
  common::ui::InstallOutputParts();
  kilnar::ui::InstallViscosityChart();
  common::ui::Output().runDrawingCommand = &RunDrawingCommand;
}
