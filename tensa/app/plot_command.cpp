#include "tensa/app/plot_command.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QtCharts/QChartView>

#include "common/ui/app_main.h"
#include "common/ui/chart_output.h"
#include "tensa/app/commands.h"
#include "tensa/model/vapour_curve.h"
#include "tensa/ui/vapour_chart.h"

namespace tensa::app {

namespace {

const QString kProgram = QStringLiteral("tensa");
// The picture's size in pixels (a PNG is drawn at twice this resolution).
constexpr QSize kPictureSize(960, 640);

}  // namespace

int RunPlotCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  AddSelectionOptions(parser);
  const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("the picture to write (.png or .svg)"),
                               QStringLiteral("file"));
  parser.addOption(out);
  if (!parser.parse(SeparatePositionals(arguments))) return common::ui::UsageError(kProgram, parser.errorText());
  if (!parser.isSet(out)) return common::ui::UsageError(kProgram, QStringLiteral("plot needs --out FILE.png or FILE.svg"));
  const QString path = parser.value(out);
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
    return common::ui::UsageError(kProgram, QStringLiteral("--out must name a .png or .svg file, not '%1'").arg(path));
  }
  SelectionRequest request;
  if (const auto problem = ReadSelection(parser, QStringLiteral("plot"), request)) {
    return common::ui::UsageError(kProgram, *problem);
  }
  const model::VapourCurve curve = model::BuildVapourCurve(request.selection, request.filled);
  if (!curve.drawn) {
    return common::ui::UsageError(kProgram, QStringLiteral("%1 has no vapour pressure equation to plot")
                                                .arg(QString::fromStdString(curve.name)));
  }
  const std::unique_ptr<QChartView> view = ui::MakeVapourChartView(curve, kPictureSize);
  if (const auto problem = common::ui::SaveChart(*view, path)) return common::ui::UsageError(kProgram, *problem);
  return 0;
}

}  // namespace tensa::app
