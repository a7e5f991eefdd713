#pragma once
// The vapour pressure chart: the pressure (logarithmic, the chosen unit) of
// the element or compound in use against temperature (the chosen scale)
// across the range in which its equation applies, the parts of the axis
// outside that range shaded, the typed temperatures as points and the normal
// boiling point marked. It redraws with every change of the main window.

#include <QPalette>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/ui/chart_output.h"
#include "tensa/model/vapour_curve.h"

class QChart;
class QChartView;

namespace tensa::ui {

// Fills the chart (replacing what it held) with the series of the curve, in
// the colours of the palette.
void FillVapourChart(QChart& chart, const model::VapourCurve& curve, const QPalette& palette);

// A chart view of the curve laid out at `size`, for pictures drawn without a
// window (the command line).
std::unique_ptr<QChartView> MakeVapourChartView(const model::VapourCurve& curve, QSize size);

// The chart window, form TENSACHART. It belongs to the main window and asks
// it for the curve each time it draws.
class VapourChartWindow : public common::ui::ChartWindow {
  Q_OBJECT
 public:
  VapourChartWindow(std::function<model::VapourCurve()> curve, QWidget* owner);
};

// The main window opens the chart through this hook (kept with it), which
// InstallVapourChart sets: the chart is built by the output library.
using VapourChartOpener = common::ui::ChartWindowBase* (*)(std::function<model::VapourCurve()> curve, QWidget* owner);
VapourChartOpener& VapourChartHook();
void InstallVapourChart();

}  // namespace tensa::ui
