#include "tensa/app/output/plot_command.h"

#include <QCommandLineParser>
#include <QtCharts/QChartView>

#include "common/ui/app_main.h"
#include "common/ui/chart_output.h"
#include "tensa/app/commands.h"
#include "tensa/model/vapour_curve.h"
#include "tensa/ui/vapour_chart.h"

namespace tensa::app {

namespace {

const QString kProgram = QStringLiteral("tensa");

}  // namespace

int RunPlotCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  AddSelectionOptions(parser);
  const QCommandLineOption out = common::ui::PictureOutOption();
  parser.addOption(out);
  if (!parser.parse(SeparatePositionals(arguments))) return common::ui::UsageError(kProgram, parser.errorText());
  if (!parser.isSet(out)) return common::ui::UsageError(kProgram, QStringLiteral("plot needs --out FILE.png or FILE.svg"));
  const QString path = parser.value(out);
  SelectionRequest request;
  if (const auto problem = ReadSelection(parser, QStringLiteral("plot"), request)) {
    return common::ui::UsageError(kProgram, *problem);
  }
  const model::VapourCurve curve = model::BuildVapourCurve(request.selection, request.filled);
  if (!curve.drawn) {
    return common::ui::UsageError(kProgram, QStringLiteral("%1 has no vapour pressure equation to plot")
                                                .arg(QString::fromStdString(curve.name)));
  }
  const std::unique_ptr<QChartView> view = ui::MakeVapourChartView(curve, common::ui::kPlotPictureSize);
  if (const auto problem = common::ui::SaveChart(*view, path)) return common::ui::UsageError(kProgram, *problem);
  return 0;
}

}  // namespace tensa::app
