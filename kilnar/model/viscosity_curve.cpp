#include "kilnar/model/viscosity_curve.h"

#include <cmath>

#include "kilnar/model/ash_calc.h"

namespace kilnar::model {

std::optional<double> ViscosityAt(float intercept, double temperatureF) {
  if (!IsAvailable(intercept)) return std::nullopt;
  // The same steps as the viscosity table, so that the curve passes through
  // its rows before they are rounded to whole poise.
  const double d = temperatureF * static_cast<double>(0.000452f) - intercept;
  if (!(d > 0)) return std::nullopt;
  const double g = std::log(1 / d) / 2.303;
  const double viscosity = std::exp((g / 0.1614) * 2.303);
  if (!std::isfinite(viscosity) || viscosity <= 0) return std::nullopt;
  return viscosity;
}

ViscosityCurve BuildViscosityCurve(const AshState& state) {
  ViscosityCurve curve;
  curve.metric = state.UnitSystem == kMetricUnits;
  // Temperatures from deg F as the window converts them: through single precision.
  const auto display = [&curve](double fahrenheit) {
    return curve.metric ? ToCelsius(static_cast<float>(fahrenheit)) : fahrenheit;
  };
  curve.temperatureLow = display(kCurveLowF);
  curve.temperatureHigh = display(kCurveHighF);

  const bool tcvKnown = IsAvailable(state.TcvFInt);
  if (tcvKnown) curve.tcv = display(state.TcvFInt);

  for (int i = 1; i <= 8; ++i) {
    const double fahrenheit = 2800 - 100 * i;
    const float held = state.ViscosityTable[i];
    // A row whose correlation is undefined only repeats the row before it.
    if (!IsAvailable(held) || held <= 0 || !ViscosityAt(state.ViscosityIntercept, fahrenheit)) continue;
    curve.tablePoints.push_back({display(fahrenheit), held});
  }

  const int steps = static_cast<int>((kCurveHighF - kCurveLowF) / kCurveStepF);
  for (int k = 0; k <= steps; ++k) {
    const double fahrenheit = kCurveLowF + kCurveStepF * k;
    const std::optional<double> viscosity = ViscosityAt(state.ViscosityIntercept, fahrenheit);
    if (!viscosity) continue;
    const CurvePoint point{display(fahrenheit), *viscosity};
    const bool below = tcvKnown && fahrenheit < state.TcvFInt;
    const bool above = !tcvKnown || fahrenheit > state.TcvFInt;
    if (below) curve.plastic.push_back(point);
    if (above) curve.fluid.push_back(point);
    if (!below && !above) {  // on Tcv itself: both parts meet there
      curve.plastic.push_back(point);
      curve.fluid.push_back(point);
    }
  }
  // Join the two parts at Tcv when it falls between grid temperatures.
  if (tcvKnown && state.TcvFInt > kCurveLowF && state.TcvFInt < kCurveHighF) {
    if (const auto atTcv = ViscosityAt(state.ViscosityIntercept, state.TcvFInt)) {
      const CurvePoint point{*curve.tcv, *atTcv};
      if (curve.plastic.empty() || curve.plastic.back().temperature != point.temperature) {
        curve.plastic.push_back(point);
      }
      if (curve.fluid.empty() || curve.fluid.front().temperature != point.temperature) {
        curve.fluid.insert(curve.fluid.begin(), point);
      }
    }
  }

  if (state.EnteredViscosity > 0 && IsAvailable(state.TempAtViscosity)) {
    curve.entered = CurvePoint{display(state.TempAtViscosity), state.EnteredViscosity};
  }
  return curve;
}

}  // namespace kilnar::model
