#include "kilnar/app/output/plot_command.h"

#include <QCommandLineParser>
#include <QtCharts/QChartView>

#include "common/ui/app_main.h"
#include "common/ui/chart_output.h"
#include "kilnar/app/entry_options.h"
#include "kilnar/io/data_file.h"
#include "kilnar/ui/viscosity_chart.h"

namespace kilnar::app {

namespace {

const QString kProgram = QStringLiteral("kilnar");

}  // namespace

int RunPlotCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the ash data file (.IN)"));
  const QCommandLineOption out = common::ui::PictureOutOption();
  parser.addOption(out);
  AddEntryOptions(parser);
  if (!parser.parse(arguments)) return common::ui::UsageError(kProgram, parser.errorText());

  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) return common::ui::UsageError(kProgram, QStringLiteral("plot needs exactly one data file"));
  if (!parser.isSet(out)) return common::ui::UsageError(kProgram, QStringLiteral("plot needs --out FILE.png or FILE.svg"));
  const QString path = parser.value(out);

  model::AshState state;
  if (const auto problem = io::ReadDataFile(files.first(), state)) return common::ui::UsageError(kProgram, *problem);
  if (const auto problem = ApplyEntryOptions(parser, state)) return common::ui::UsageError(kProgram, *problem);

  const std::unique_ptr<QChartView> view = ui::MakeViscosityChartView(state, common::ui::kPlotPictureSize);
  if (const auto problem = common::ui::SaveChart(*view, path)) return common::ui::UsageError(kProgram, *problem);
  return 0;
}

}  // namespace kilnar::app
