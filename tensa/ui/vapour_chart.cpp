/*
 * FillVapourChart empties a chart and fills it from a VapourCurve. It adds a linear temperature
 * axis and a base-10 logarithmic pressure axis. When the curve is not drawn, it sets fixed ranges
 * and stops there. Otherwise it adds bands shading the temperatures outside the equation's range,
 * the curve line, the typed temperatures and the boiling point with its label. MakeVapourChartView
 * and VapourChartWindow both hand their filling to FillVapourChart. The window calls its curve
 * function on every fill, so each redraw shows the curve as it is at that moment.
 */
#include "tensa/ui/vapour_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "common/runtime/format.h"
#include "common/ui/chart_output.h"

namespace tensa::ui {

namespace {

const QString kTitle = QStringLiteral("Vapor Pressure Curve");

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void FillVapourChart(QChart& chart, const model::VapourCurve& curve, const QPalette& palette) {
  common::ui::ClearChart(chart);
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  const QString temperatureUnit = Q(curve.temperatureUnitName);
  // There are three titles: the named substance when drawn, a prompt when no name is set, and "no
  // equation" when a name has no curve.
  chart.setTitle(curve.drawn ? QStringLiteral("Vapor Pressure of %1").arg(Q(curve.name))
                 : curve.name.empty()
                     ? QStringLiteral("Vapor Pressure: pick an element or compound")
                     : QStringLiteral("Vapor Pressure: no equation for %1").arg(Q(curve.name)));

  auto* temperature = new QValueAxis;
  temperature->setTitleText(QStringLiteral("Temperature (%1)").arg(temperatureUnit));
  temperature->setLabelFormat(QStringLiteral("%.0f"));
  auto* pressure = new QLogValueAxis;
  pressure->setTitleText(QStringLiteral("Vapor Pressure (%1)").arg(Q(curve.pressureUnitName)));
  pressure->setBase(10);
  pressure->setLabelFormat(QStringLiteral("%g"));
  chart.addAxis(temperature, Qt::AlignBottom);
  chart.addAxis(pressure, Qt::AlignLeft);
  // A logarithmic axis needs a positive range, so the empty chart gets 1 to 1000 rather than
  // starting at zero.
  if (!curve.drawn) {
    temperature->setRange(0, 100);
    pressure->setRange(1, 1000);
    common::ui::ApplyPalette(chart, palette);
    return;
  }
  common::ui::SetRoundTicks(*temperature, curve.axisLow, curve.axisHigh);
  const double left = curve.axisLow, right = curve.axisHigh;
  // A hair wider than the decades, so that the end labels are drawn.
  pressure->setRange(curve.pressureLow * 0.999, curve.pressureHigh * 1.001);
  // Minor lines only while there are few decades to share the height.
  pressure->setMinorTickCount(curve.pressureHigh / curve.pressureLow > 1e6 ? 0 : 8);
  const QColor textColour = palette.color(QPalette::WindowText);

  // The parts of the axis outside the range in which the equation applies.
  const auto shade = [&](double from, double to, bool named) {
    // Bands that are empty or reversed are skipped. For example, when validLow equals the left
    // axis end, no low band is added.
    if (!(to > from)) return;
    common::ui::AddBand(chart, from, to, curve.pressureLow, curve.pressureHigh, palette,
                        named ? QStringLiteral("Outside the applicable range") : QString());
  };
  if (curve.rangeEmpty) {
    shade(left, right, true);
  } else {
    shade(left, curve.validLow, true);
    // Only one band carries the legend name. With an axis of 0 to 1000 and an applicable range of
    // 200 to 800, the low band 0–200 is named and the high band 800–1000 is not. The high band is
    // named only when there is no low band.
    shade(curve.validHigh, right, curve.validLow <= left);
  }

  auto* line = new QLineSeries;
  line->setName(QStringLiteral("Vapor pressure"));
  line->setPen(QPen(palette.color(QPalette::Highlight), 2.5));
  for (const model::VapourPoint& point : curve.curve) line->append(point.temperature, point.pressure);
  common::ui::AddToAxes(chart, line);

  // The series is still added when every typed point is off the chart, so the legend can report
  // how many are missing.
  if (!curve.typed.empty() || curve.typedOffChart > 0) {
    auto* typed = new QScatterSeries;
    typed->setName(curve.typedOffChart > 0
                       ? QStringLiteral("Typed temperatures (%1 off the chart)").arg(curve.typedOffChart)
                       : QStringLiteral("Typed temperatures"));
    typed->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    typed->setMarkerSize(10);
    typed->setColor(palette.color(QPalette::Base));
    typed->setBorderColor(textColour);
    for (const model::VapourPoint& point : curve.typed) typed->append(point.temperature, point.pressure);
    common::ui::AddToAxes(chart, typed);
  }
  if (curve.boiling) {
    const QString text = QStringLiteral("Normal boiling point %1 %2")
                             .arg(Q(common::Format(curve.boiling->temperature, "###0.0")), temperatureUnit);
    auto* boiling = new QScatterSeries;
    boiling->setName(text);
    boiling->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    boiling->setMarkerSize(14);
    boiling->setColor(palette.color(QPalette::Link));
    boiling->setBorderColor(textColour);
    boiling->append(curve.boiling->temperature, curve.boiling->pressure);
    common::ui::AddToAxes(chart, boiling);
    // Above the mark, or below it when that is too near the top.
    const double labelAt = curve.boiling->pressure * 4 < curve.pressureHigh / 2 ? curve.boiling->pressure * 4
                                                                               : curve.boiling->pressure / 6;
    // With the boiling pressure at 1 and pressureHigh at 100, 4 < 50 and the label sits at 4. With
    // pressureHigh at 6, 4 < 3 fails and the label sits at 1/6.
    common::ui::AddChartText(chart, curve.boiling->temperature, labelAt, QStringLiteral("boils"), textColour);
  }
  common::ui::ApplyPalette(chart, palette);
}

std::unique_ptr<QChartView> MakeVapourChartView(const model::VapourCurve& curve, QSize size) {
  // The curve is captured by reference, so it must outlive every use of this fill function.
  return common::ui::MakeUnshownChartView(
      [&curve](QChart& chart, const QPalette& palette) { FillVapourChart(chart, curve, palette); }, size);
}

// The curve function is moved into the fill lambda and called again at each fill.
VapourChartWindow::VapourChartWindow(std::function<model::VapourCurve()> curve, QWidget* owner)
    : ChartWindow(owner, QStringLiteral("TENSACHART"), kTitle, QSize(860, 580),
                  [curve = std::move(curve)](QChart& chart, const QPalette& palette) {
                    FillVapourChart(chart, curve(), palette);
                  }) {}

void InstallVapourChart() {
  // The lambda captures nothing, so it converts to the plain function pointer that
  // VapourChartOpener names.
  VapourChartHook() = [](std::function<model::VapourCurve()> curve, QWidget* owner) -> common::ui::ChartWindowBase* {
    return new VapourChartWindow(std::move(curve), owner);
  };
}

}  // namespace tensa::ui
