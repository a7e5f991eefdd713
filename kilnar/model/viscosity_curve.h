#pragma once
// The series of the slag viscosity chart: the viscosity table as points, the
// same correlation on a fine temperature grid, the temperature of critical
// viscosity and the entered viscosity. Plain data for the chart and its tests.

#include <optional>
#include <vector>

#include "kilnar/model/ash_state.h"

namespace kilnar::model {

struct CurvePoint {
  double temperature = 0;  // display unit (deg F or deg C)
  double viscosity = 0;    // poise
};

// The chart spans the viscosity table: 2000 to 2700 deg F.
inline constexpr double kCurveLowF = 2000;
inline constexpr double kCurveHighF = 2700;
// Grid step of the fine curve, deg F.
inline constexpr double kCurveStepF = 5;

struct ViscosityCurve {
  bool metric = false;
  double temperatureLow = 0;   // display unit
  double temperatureHigh = 0;  // display unit
  // The table rows that hold a viscosity the logarithmic axis can show,
  // from 2700 down to 2000 deg F.
  std::vector<CurvePoint> tablePoints;
  // The correlation on the fine grid, split at Tcv: `fluid` lies at and above
  // it (Newtonian slag), `plastic` at and below it, where the correlation is
  // uncertain. Both run from low to high temperature; where Tcv lies outside
  // the chart one of them is empty. A grid temperature at which the
  // correlation is undefined is left out.
  std::vector<CurvePoint> fluid;
  std::vector<CurvePoint> plastic;
  // Tcv in the display unit, as the window shows it (whole deg F converted).
  std::optional<double> tcv;
  // The entered viscosity at the temperature the correlation gives for it.
  std::optional<CurvePoint> entered;
};

// The viscosity (poise) the correlation gives at `temperatureF` from the held
// intercept, in double precision: (1 / (T x 0.000452 - intercept))^(1/0.1614).
// Nothing where the base is not positive or the power overflows.
std::optional<double> ViscosityAt(float intercept, double temperatureF);

// The chart's series from the results of the last calculation.
ViscosityCurve BuildViscosityCurve(const AshState& state);

}  // namespace kilnar::model
