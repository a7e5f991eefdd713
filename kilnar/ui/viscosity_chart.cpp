#include "kilnar/ui/viscosity_chart.h"

#include <QApplication>
#include <QLineEdit>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/runtime/format.h"
#include "common/ui/chart_output.h"
#include "common/ui/controls.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/ui/session.h"

namespace kilnar::ui {

namespace {

const QString kTitle = QStringLiteral("Slag Viscosity Curve");

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Append(QXYSeries& series, const std::vector<model::CurvePoint>& points) {
  for (const model::CurvePoint& point : points) series.append(point.temperature, point.viscosity);
}

// Powers of ten around the viscosities shown, at least one decade.
std::pair<double, double> ViscosityRange(const model::ViscosityCurve& curve) {
  double low = INFINITY, high = 0;
  const auto take = [&](const model::CurvePoint& point) {
    low = std::min(low, point.viscosity);
    high = std::max(high, point.viscosity);
  };
  for (const auto* series : {&curve.tablePoints, &curve.fluid, &curve.plastic}) {
    std::for_each(series->begin(), series->end(), take);
  }
  if (!(high > 0)) return {1, 1e6};
  const double bottom = std::pow(10.0, std::floor(std::log10(low)));
  double top = std::pow(10.0, std::ceil(std::log10(high)));
  if (top <= bottom) top = bottom * 10;
  return {bottom, top};
}

}  // namespace

model::ViscosityCurve CurrentViscosityCurve(const model::AshState& state) {
  model::AshState copy = state;
  model::CalculateAsh(copy);
  return model::BuildViscosityCurve(copy);
}

void FillViscosityChart(QChart& chart, const model::ViscosityCurve& curve, const QPalette& palette) {
  common::ui::ClearChart(chart);
  const QString unit = curve.metric ? QStringLiteral("Deg C") : QStringLiteral("Deg F");
  const bool drawn = !curve.fluid.empty() || !curve.plastic.empty();
  chart.setTitle(drawn ? QStringLiteral("Slag Viscosity against Temperature (Watt and Fereday)")
                       : QStringLiteral("Slag Viscosity: not defined for this ash analysis"));
  chart.legend()->setAlignment(Qt::AlignBottom);
  // Lines show in the legend as drawn: the uncertain part dashed.
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

  auto* temperature = new QValueAxis;
  temperature->setTitleText(QStringLiteral("Temperature (%1)").arg(unit));
  temperature->setRange(curve.temperatureLow, curve.temperatureHigh);
  temperature->setLabelFormat(QStringLiteral("%.0f"));
  temperature->setTickType(QValueAxis::TicksDynamic);
  temperature->setTickAnchor(curve.metric ? 1100 : 2000);
  temperature->setTickInterval(curve.metric ? 50 : 100);
  temperature->setMinorTickCount(1);
  chart.addAxis(temperature, Qt::AlignBottom);

  const auto [bottom, top] = ViscosityRange(curve);
  auto* viscosity = new QLogValueAxis;
  viscosity->setTitleText(QStringLiteral("Viscosity (poise)"));
  viscosity->setBase(10);
  viscosity->setRange(bottom, top);
  viscosity->setLabelFormat(bottom < 1 ? QStringLiteral("%g") : QStringLiteral("%.0f"));
  viscosity->setMinorTickCount(8);
  chart.addAxis(viscosity, Qt::AlignLeft);

  const auto add = [&chart](QAbstractSeries* series) { common::ui::AddToAxes(chart, series); };
  const QColor curveColour = palette.color(QPalette::Highlight);
  const QColor textColour = palette.color(QPalette::WindowText);

  // Below Tcv the slag is a Bingham plastic and the correlation uncertain:
  // that side is shaded and its curve dashed.
  if (curve.tcv && *curve.tcv > curve.temperatureLow) {
    const double edge = std::min(*curve.tcv, curve.temperatureHigh);
    common::ui::AddBand(chart, curve.temperatureLow, edge, bottom, top, palette, QString());
    // Said in words as well, at the foot of the shaded part.
    common::ui::AddChartText(chart, (curve.temperatureLow + edge) / 2, bottom * 1.6, QStringLiteral("uncertain below Tcv"),
                             textColour);
  }
  if (!curve.fluid.empty()) {
    auto* fluid = new QLineSeries;
    fluid->setName(QStringLiteral("Above Tcv"));
    fluid->setPen(QPen(curveColour, 2.5));
    Append(*fluid, curve.fluid);
    add(fluid);
  }
  if (!curve.plastic.empty()) {
    auto* plastic = new QLineSeries;
    plastic->setName(QStringLiteral("Below Tcv (uncertain)"));
    plastic->setPen(QPen(curveColour, 2.5, Qt::DashLine));
    Append(*plastic, curve.plastic);
    add(plastic);
  }
  if (!curve.tablePoints.empty()) {
    auto* table = new QScatterSeries;
    table->setName(QStringLiteral("Table values"));
    table->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    table->setMarkerSize(9);
    table->setColor(palette.color(QPalette::Base));
    table->setBorderColor(textColour);
    Append(*table, curve.tablePoints);
    add(table);
  }
  if (curve.tcv && *curve.tcv >= curve.temperatureLow && *curve.tcv <= curve.temperatureHigh) {
    auto* marker = new QLineSeries;
    marker->setName(QStringLiteral("Tcv %1 %2").arg(Q(common::Format(*curve.tcv, "#,##0")), unit));
    marker->setPen(QPen(textColour, 1.5, Qt::DashDotLine));
    marker->append(*curve.tcv, bottom);
    marker->append(*curve.tcv, top);
    add(marker);
    common::ui::AddChartText(chart, *curve.tcv + (curve.temperatureHigh - curve.temperatureLow) * 0.08, top / 2.5,
                             marker->name(), textColour);
  }
  if (curve.entered) {
    const bool inside =
        curve.entered->temperature >= curve.temperatureLow && curve.entered->temperature <= curve.temperatureHigh;
    auto* entered = new QScatterSeries;
    entered->setName(QStringLiteral("Entered: %1 poise at %2 %3%4")
                         .arg(Q(common::Format(curve.entered->viscosity,
                                                     curve.entered->viscosity == std::floor(curve.entered->viscosity)
                                                         ? "#,##0"
                                                         : "#,##0.###")),
                              Q(common::Format(std::floor(curve.entered->temperature), "#,##0")), unit,
                              inside ? QString() : QStringLiteral(" (off the chart)")));
    entered->setMarkerShape(QScatterSeries::MarkerShapeStar);
    entered->setMarkerSize(16);
    entered->setColor(palette.color(QPalette::Link));
    entered->setBorderColor(textColour);
    if (inside) entered->append(curve.entered->temperature, curve.entered->viscosity);
    add(entered);
  }
  common::ui::ApplyPalette(chart, palette);
}

std::unique_ptr<QChartView> MakeViscosityChartView(const model::AshState& state, QSize size) {
  const model::ViscosityCurve curve = CurrentViscosityCurve(state);
  return common::ui::MakeUnshownChartView(
      [&curve](QChart& chart, const QPalette& palette) { FillViscosityChart(chart, curve, palette); }, size);
}

ViscosityChartWindow::ViscosityChartWindow(Session& session, QWidget* owner)
    : ChartWindow(owner, owner->objectName() + QStringLiteral("CHART"), kTitle, QSize(900, 600),
                  [&session](QChart& chart, const QPalette& palette) {
                    FillViscosityChart(chart, CurrentViscosityCurve(session.State()), palette);
                  }) {
  FollowMainWindow();
}

void ViscosityChartWindow::FollowMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != QLatin1String("KILNAR")) continue;
    // The main window's own handlers were connected first, so the sample is
    // up to date when these run.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
      connect(field, &QLineEdit::textChanged, this, &ViscosityChartWindow::Redraw);
    }
    for (common::ui::OptionButton* option : window->findChildren<common::ui::OptionButton*>()) {
      connect(option, &common::ui::OptionButton::Click, this, &ViscosityChartWindow::Redraw);
    }
  }
}

void InstallViscosityChart() {
  ViscosityChartHook() = [](Session& session, QWidget* owner) -> common::ui::ChartWindowBase* {
    return new ViscosityChartWindow(session, owner);
  };
}

}  // namespace kilnar::ui
