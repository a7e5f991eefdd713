#pragma once
// The slag viscosity chart: viscosity (poise, logarithmic) against
// temperature over the span of the viscosity table, with the table rows as
// points, Tcv as a vertical marker, the part below it dashed as uncertain and
// the entered viscosity as a point. It opens from the Reid/Cohen windows and
// redraws whenever the sample, the units or the entered viscosity change.

#include <QPalette>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

#include "common/ui/chart_output.h"
#include "kilnar/model/ash_state.h"
#include "kilnar/model/viscosity_curve.h"

class QChart;
class QChartView;

namespace kilnar::ui {

class Session;

// Fills the chart (replacing what it held) with the series of the curve, in
// the colours of the palette.
void FillViscosityChart(QChart& chart, const model::ViscosityCurve& curve, const QPalette& palette);

// The curve of the sample as it stands: the calculation runs on a copy, so
// the shared results are left as they are.
model::ViscosityCurve CurrentViscosityCurve(const model::AshState& state);

// A chart view of the sample's viscosity curve laid out at `size`, for
// pictures drawn without a window (the command line).
std::unique_ptr<QChartView> MakeViscosityChartView(const model::AshState& state, QSize size);

// The chart window, form "<owner>CHART" (REIDCHART, VARKELCHART). It belongs
// to the result window that opened it and closes with it.
// Redraw draws it again from the sample as it stands now.
class ViscosityChartWindow : public common::ui::ChartWindow {
  Q_OBJECT
 public:
  ViscosityChartWindow(Session& session, QWidget* owner);

 private:
  // Follows every entry and option of the main window.
  void FollowMainWindow();
};

// The result windows open the chart through this hook (kept with them), which
// InstallViscosityChart sets: the chart is built by the output library.
using ViscosityChartOpener = common::ui::ChartWindowBase* (*)(Session& session, QWidget* owner);
ViscosityChartOpener& ViscosityChartHook();
void InstallViscosityChart();

}  // namespace kilnar::ui
