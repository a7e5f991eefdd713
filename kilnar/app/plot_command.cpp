#include "kilnar/app/plot_command.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QtCharts/QChartView>

#include "common/ui/app_main.h"
#include "common/ui/chart_output.h"
#include "kilnar/app/entry_options.h"
#include "kilnar/io/data_file.h"
#include "kilnar/ui/viscosity_chart.h"

namespace kilnar::app {

namespace {

const QString kProgram = QStringLiteral("kilnar");
// The picture's size in pixels (a PNG is drawn at twice this resolution).
constexpr QSize kPictureSize(960, 640);

}  // namespace

int RunPlotCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the ash data file (.IN)"));
  const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("the picture to write (.png or .svg)"),
                               QStringLiteral("file"));
  parser.addOption(out);
  AddEntryOptions(parser);
  if (!parser.parse(arguments)) return common::ui::UsageError(kProgram, parser.errorText());

  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) return common::ui::UsageError(kProgram, QStringLiteral("plot needs exactly one data file"));
  if (!parser.isSet(out)) return common::ui::UsageError(kProgram, QStringLiteral("plot needs --out FILE.png or FILE.svg"));
  const QString path = parser.value(out);
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
    return common::ui::UsageError(kProgram, QStringLiteral("--out must name a .png or .svg file, not '%1'").arg(path));
  }

  model::AshState state;
  if (const auto problem = io::ReadDataFile(files.first(), state)) return common::ui::UsageError(kProgram, *problem);
  if (const auto problem = ApplyEntryOptions(parser, state)) return common::ui::UsageError(kProgram, *problem);

  const std::unique_ptr<QChartView> view = ui::MakeViscosityChartView(state, kPictureSize);
  if (const auto problem = common::ui::SaveChart(*view, path)) return common::ui::UsageError(kProgram, *problem);
  return 0;
}

}  // namespace kilnar::app
