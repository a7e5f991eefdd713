#pragma once
// The series of the vapour pressure chart: the equation of the element or
// compound in use across the range in which it applies (and a margin either
// side, shown as out of range), the typed temperatures as points and the
// normal boiling point. Temperatures in the chosen scale, pressures in the
// chosen unit. Plain data for the chart and its tests.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tensa/model/vapour.h"

namespace tensa::model {

struct VapourPoint {
  double temperature = 0;  // the chosen scale
  double pressure = 0;     // the chosen unit
};

// Grid intervals of the curve across the temperature axis.
inline constexpr int kVapourCurveSteps = 240;
// Decades of pressure shown below the highest pressure on the chart.
inline constexpr int kVapourDecades = 12;

struct VapourCurve {
  bool drawn = false;  // an element or compound with an equation is in use
  std::string name;    // the name of the element or compound in use, drawn or not
  std::string temperatureUnitName;  // "Degrees C" ...
  std::string pressureUnitName;     // "millimeters of mercury" ...
  // The temperature axis, and the range in which the equation applies
  // (validLow > validHigh when the table gives no such range: then the whole
  // axis is out of range).
  double axisLow = 0, axisHigh = 0;
  double validLow = 0, validHigh = 0;
  bool rangeEmpty = false;
  // The lowest and highest pressure of the axis, powers of ten.
  double pressureLow = 1, pressureHigh = 1e3;
  // The equation on the grid; temperatures where it has no value, or a value
  // below the axis, are left out.
  std::vector<VapourPoint> curve;
  // The typed temperatures that give a pressure on the axis.
  std::vector<VapourPoint> typed;
  // Typed temperatures left off the chart (no value, or beyond the axis).
  int typedOffChart = 0;
  // The normal boiling point at one standard atmosphere in the chosen unit.
  std::optional<VapourPoint> boiling;
};

// The chart of the selection as the window holds it; `rowFilled` tells which
// temperature fields hold text (the typed temperatures of the others are old).
VapourCurve BuildVapourCurve(const Selection& selection, const std::array<bool, kRowCount>& rowFilled);

}  // namespace tensa::model
