#include "steam/app/output/plot_command.h"

#include <QCommandLineParser>
#include <QtCharts/QChartView>
#include <optional>

#include "common/runtime/single.h"
#include "common/ui/app_main.h"
#include "common/ui/chart_output.h"
#include "steam/app/steam_commands.h"
#include "steam/model/if97_comparison.h"
#include "steam/model/steam_case.h"
#include "steam/ui/compare_chart.h"

namespace steam::app {

namespace {

const QString kProgram = QStringLiteral("steam");

}  // namespace

int RunPlotCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption out = common::ui::PictureOutOption();
  parser.addOptions({
      {QStringLiteral("pressure"), QStringLiteral("Steam pressure, atmospheres absolute."), QStringLiteral("ATM")},
      {QStringLiteral("units"), QStringLiteral("btu, kcal (default) or kj."), QStringLiteral("UNITS")},
      out,
  });
  if (std::optional<int> status = ParseCommandLine(parser, arguments, PlotCommandHelp())) return *status;
  if (!parser.isSet(out)) return common::ui::UsageError(kProgram, QStringLiteral("plot needs --out FILE.png or FILE.svg"));
  double pressure = 0;
  if (std::optional<int> status = NumberOption(parser, QStringLiteral("pressure"), pressure)) return *status;
  int unitSystem = kMetricKcal;
  if (parser.isSet(QStringLiteral("units"))) {
    const QString units = parser.value(QStringLiteral("units"));
    const std::optional<int> named = UnitSystemNamed(units.toStdString());
    if (!named) return common::ui::UsageError(kProgram, QStringLiteral("--units: '%1' is not btu, kcal or kj").arg(units));
    unitSystem = *named;
  }
  const EnthalpyCurve curve = BuildEnthalpyCurve(common::StoreSingle(pressure), unitSystem);
  if (curve.points.empty()) {
    return common::ui::UsageError(kProgram, QStringLiteral("--pressure: %1 atm has no steam range below 1,500 deg F to plot").arg(parser.value(QStringLiteral("pressure"))));
  }
  const std::unique_ptr<QChartView> view = ui::MakeCompareChartView(curve, common::ui::kPlotPictureSize);
  if (const auto problem = common::ui::SaveChart(*view, parser.value(out))) return common::ui::UsageError(kProgram, *problem);
  return 0;
}

}  // namespace steam::app
