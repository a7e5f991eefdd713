#include "steam/ui/compare_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <string>

#include "common/runtime/format.h"

namespace steam::ui {

namespace {

const QString kTitle = QStringLiteral("Steam Enthalpy: Program and IAPWS-IF97");

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Unit text without its brackets: "(Btu/lb)" gives "Btu/lb".
QString Bare(std::string_view text) {
  QString unit = Q(text);
  unit.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  return unit;
}

}  // namespace

void FillCompareChart(QChart& chart, const EnthalpyCurve& curve, const QPalette& palette) {
  common::ui::ClearChart(chart);
  chart.legend()->setAlignment(Qt::AlignBottom);
  const UnitTexts& units = UnitTextsFor(curve.unitSystem);
  chart.setTitle(curve.points.empty()
                     ? QStringLiteral("Steam Enthalpy: enter a steam pressure with a saturation temperature below 1,500 deg F")
                     : QStringLiteral("Steam Enthalpy at %1 atm").arg(Q(common::Format(curve.pressureAtm, "#,##0.0##"))));

  auto* temperature = new QValueAxis;
  temperature->setTitleText(QStringLiteral("Steam Temperature %1").arg(Q(units.temperature)));
  temperature->setLabelFormat(QStringLiteral("%.0f"));
  auto* enthalpy = new QValueAxis;
  enthalpy->setTitleText(QStringLiteral("Enthalpy %1").arg(Q(units.energy)));
  enthalpy->setLabelFormat(QStringLiteral("%.0f"));
  auto* deviation = new QValueAxis;
  deviation->setTitleText(QStringLiteral("Deviation from IAPWS-IF97 (%)"));
  deviation->setLabelFormat(QStringLiteral("%.1f"));
  chart.addAxis(temperature, Qt::AlignBottom);
  chart.addAxis(enthalpy, Qt::AlignLeft);
  chart.addAxis(deviation, Qt::AlignRight);
  if (curve.points.empty()) {
    temperature->setRange(0, 100);
    enthalpy->setRange(0, 100);
    deviation->setRange(-1, 1);
    common::ui::ApplyPalette(chart, palette);
    return;
  }

  auto* program = new QLineSeries;
  program->setName(QStringLiteral("Program (%1)").arg(Bare(units.energy)));
  program->setPen(QPen(palette.color(QPalette::Highlight), 2.5));
  auto* standard = new QLineSeries;
  standard->setName(QStringLiteral("IAPWS-IF97 (%1)").arg(Bare(units.energy)));
  standard->setPen(QPen(palette.color(QPalette::WindowText), 2.0, Qt::DashLine));
  auto* percent = new QLineSeries;
  percent->setName(QStringLiteral("Deviation (%)"));
  percent->setPen(QPen(palette.color(QPalette::Link), 1.5, Qt::DotLine));
  double low = curve.points.front().program, high = low, devLow = 0, devHigh = 0;
  for (const EnthalpyCurvePoint& p : curve.points) {
    program->append(p.temperature, p.program);
    low = std::min(low, p.program);
    high = std::max(high, p.program);
    if (p.standard) {
      standard->append(p.temperature, *p.standard);
      low = std::min(low, *p.standard);
      high = std::max(high, *p.standard);
    }
    if (p.deviationPercent) {
      percent->append(p.temperature, *p.deviationPercent);
      devLow = std::min(devLow, *p.deviationPercent);
      devHigh = std::max(devHigh, *p.deviationPercent);
    }
  }
  common::ui::SetRoundTicks(*temperature, curve.points.front().temperature, curve.points.back().temperature);
  const double margin = std::max((high - low) * 0.05, 1.0);
  common::ui::SetRoundTicks(*enthalpy, low - margin, high + margin);
  const double devMargin = std::max((devHigh - devLow) * 0.1, 0.1);
  deviation->setRange(devLow - devMargin, devHigh + devMargin);
  deviation->applyNiceNumbers();
  for (QLineSeries* series : {program, standard}) common::ui::AddToAxes(chart, series);
  chart.addSeries(percent);
  percent->attachAxis(temperature);
  percent->attachAxis(deviation);
  common::ui::ApplyPalette(chart, palette);
}

std::unique_ptr<QChartView> MakeCompareChartView(const EnthalpyCurve& curve, QSize size) {
  return common::ui::MakeUnshownChartView(
      [&curve](QChart& chart, const QPalette& palette) { FillCompareChart(chart, curve, palette); }, size);
}

CompareChartWindow::CompareChartWindow(std::function<EnthalpyCurve()> curve, QWidget* owner)
    : ChartWindow(owner, QStringLiteral("COMPARECHART"), kTitle, QSize(860, 580),
                  [curve = std::move(curve)](QChart& chart, const QPalette& palette) {
                    FillCompareChart(chart, curve(), palette);
                  }) {}

void InstallCompareChart() {
  CompareChartHook() = [](std::function<EnthalpyCurve()> curve, QWidget* owner) -> common::ui::ChartWindowBase* {
    return new CompareChartWindow(std::move(curve), owner);
  };
}

}  // namespace steam::ui
