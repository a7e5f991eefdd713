#pragma once
// The compare chart: the steam enthalpy at one pressure against temperature,
// from saturation to 1,500 deg F, by the program's own equation and by
// IAPWS-IF97, with the deviation of the program from the standard in percent
// on a second axis.

#include <QPalette>
#include <QSize>
#include <functional>
#include <memory>

#include "common/ui/chart_output.h"
#include "steam/model/if97_comparison.h"

class QChart;
class QChartView;

namespace steam::ui {

// Fills the chart (replacing what it held) with the curve, in the colours of the palette.
void FillCompareChart(QChart& chart, const EnthalpyCurve& curve, const QPalette& palette);

// A chart view of the curve laid out at `size`, for pictures drawn without a window.
std::unique_ptr<QChartView> MakeCompareChartView(const EnthalpyCurve& curve, QSize size);

// The chart window, form COMPARECHART; it asks the main window for the curve each time it draws.
class CompareChartWindow : public common::ui::ChartWindow {
  Q_OBJECT
 public:
  CompareChartWindow(std::function<EnthalpyCurve()> curve, QWidget* owner);
};

// The main window opens the chart through this hook (kept with it), which
// InstallCompareChart sets: the chart is built by the output library.
using CompareChartOpener = common::ui::ChartWindowBase* (*)(std::function<EnthalpyCurve()> curve, QWidget* owner);
CompareChartOpener& CompareChartHook();
void InstallCompareChart();

}  // namespace steam::ui
