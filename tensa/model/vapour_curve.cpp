/*
 * Builds the data behind the vapour-pressure chart for the record in use. It returns early with no
 * name when nothing is picked, and with a name but nothing drawn when the record has no equation.
 * Otherwise it sets the temperature axis from the valid range and the boiling point, and samples
 * VaporPressure at kVapourCurveSteps + 1 evenly spaced temperatures. It then places the filled
 * rows, picks a decade-aligned pressure axis, and drops the points below it. All temperatures are
 * handled in deg C and converted to the chosen scale only for output.
 */
#include "tensa/model/vapour_curve.h"

#include <algorithm>
#include <cmath>

#include "tensa/model/table.h"

namespace tensa::model {

namespace {

// One standard atmosphere, mm Hg.
constexpr double kAtmosphere = 760;
// Absolute zero, deg C: the axis never starts below it.
constexpr double kAbsoluteZero = -273.15;

struct Active {
  std::string name;
  double boilingCelsius = 0;  // 0: not known
};

// Called only after ActiveRecord reports a pick, and it chooses the compound under the same
// condition that ActiveRecord uses.
Active ActiveNames(const Selection& selection) {
  if (UsesCompound(selection)) {
    const CompoundRecord& record = Compound(selection.element, selection.compound);
    return {std::string(record.name), record.boilingPoint};
  }
  const ElementRecord& record = Element(selection.element);
  return {std::string(record.name), record.boilingPoint};
}

}  // namespace

VapourCurve BuildVapourCurve(const Selection& selection, const std::array<bool, kRowCount>& rowFilled) {
  VapourCurve chart;
  const int unit = selection.temperatureUnit;
  chart.temperatureUnitName = std::string(TemperatureUnitName(unit));
  const PressureUnit* pressureUnit = FindPressureUnit(selection.pressureUnit);
  // Index 0 is the mm Hg entry, so this lookup does not fail.
  if (pressureUnit == nullptr) pressureUnit = FindPressureUnit(0);
  chart.pressureUnitName = std::string(pressureUnit->caption);
  const double factor = pressureUnit->factor;

  const EquationRecord record = ActiveRecord(selection);
  if (!record.picked) return chart;
  const Active active = ActiveNames(selection);
  chart.name = active.name;
  if (!record.hasEquation) return chart;
  chart.drawn = true;

  // The axis: the range with a margin of a tenth of its width either side
  // (at least 10 deg C), widened to take the boiling point in.
  const double low = std::min(record.minimum, record.maximum);
  const double high = std::max(record.minimum, record.maximum);
  // Min and max are ordered first so the axis is usable even when the table's limits are reversed
  // or equal; equal limits (for example both 0) count as empty.
  chart.rangeEmpty = !(record.minimum < record.maximum);
  // Example: a range of 500 to 1500 deg C gives a margin of 100 and an axis of 400 to 1600; a
  // range of 0 to 0 gives a margin of 10.
  const double margin = std::max(10.0, (high - low) / 10);
  double axisLow = low - margin, axisHigh = high + margin;
  if (active.boilingCelsius != 0) {
    axisLow = std::min(axisLow, active.boilingCelsius - margin);
    axisHigh = std::max(axisHigh, active.boilingCelsius + margin);
  }
  // The clamp is applied in deg C, before conversion, so that it never cuts into the valid range
  // in another scale.
  axisLow = std::max(axisLow, kAbsoluteZero);
  chart.axisLow = RangeLimitIn(axisLow, unit);
  chart.axisHigh = RangeLimitIn(axisHigh, unit);
  chart.validLow = RangeLimitIn(record.minimum, unit);
  chart.validHigh = RangeLimitIn(record.maximum, unit);

  const auto pressureAt = [&](double celsius) -> std::optional<double> {
    const std::optional<double> mmHg =
        VaporPressure(record.form, selection.a, selection.b, selection.c, static_cast<float>(celsius));
    // Non-positive pressures are dropped because the pressure axis is logarithmic.
    if (!mmHg || !std::isfinite(*mmHg * factor) || !(*mmHg > 0)) return std::nullopt;
    return *mmHg * factor;
  };

  std::vector<VapourPoint> grid;
  for (int k = 0; k <= kVapourCurveSteps; ++k) {
    // Example: with an axis of 400 to 1600 deg C, k = 120 samples 1000 deg C.
    const double celsius = axisLow + (axisHigh - axisLow) * k / kVapourCurveSteps;
    if (const auto pressure = pressureAt(celsius)) grid.push_back({RangeLimitIn(celsius, unit), *pressure});
  }
  if (active.boilingCelsius != 0) {
    // The boiling point sits at 760 mm Hg in the chosen unit; in atmospheres that is 760 *
    // 0.001316, about 1.0002.
    chart.boiling = VapourPoint{RangeLimitIn(active.boilingCelsius, unit), kAtmosphere * factor};
  }

  // Pressure axis: whole decades around the curve, the boiling point and the
  // typed points, no more than kVapourDecades below the highest.
  std::vector<VapourPoint> typed;
  for (int row = 0; row < kRowCount; ++row) {
    if (!rowFilled[row]) continue;
    const double celsius = selection.temperatures[row];
    const double shown = RangeLimitIn(celsius, unit);
    const auto pressure = pressureAt(celsius);
    // The bounds test is in the chosen scale because the axis limits are already converted.
    if (pressure && shown >= chart.axisLow && shown <= chart.axisHigh) {
      typed.push_back({shown, *pressure});
    } else {
      ++chart.typedOffChart;
    }
  }
  // With no points at all, top stays 0 and the default axis of 1 to 1e3 is kept.
  double top = 0, bottom = INFINITY;
  for (const auto* points : {&grid, &typed}) {
    for (const VapourPoint& point : *points) {
      top = std::max(top, point.pressure);
      bottom = std::min(bottom, point.pressure);
    }
  }
  if (chart.boiling) {
    top = std::max(top, chart.boiling->pressure);
    bottom = std::min(bottom, chart.boiling->pressure);
  }
  if (top > 0) {
    const double highExponent = std::ceil(std::log10(top));
    // Example: top 758 and bottom 8.7e-27 give exponents 3 and -27; -27 is raised to 3 - 12 = -9,
    // so the axis runs from 1e-9 to 1e3.
    const double lowExponent = std::max(std::floor(std::log10(bottom)), highExponent - kVapourDecades);
    chart.pressureHigh = std::pow(10.0, highExponent);
    // Keeps at least one decade: top and bottom both 100 give an axis of 10 to 100.
    chart.pressureLow = std::pow(10.0, std::min(lowExponent, highExponent - 1));
  }
  for (const VapourPoint& point : grid) {
    if (point.pressure >= chart.pressureLow) chart.curve.push_back(point);
  }
  for (const VapourPoint& point : typed) {
    // Points below the axis are dropped; typed ones are counted as off the chart.
    if (point.pressure >= chart.pressureLow) {
      chart.typed.push_back(point);
    } else {
      ++chart.typedOffChart;
    }
  }
  return chart;
}

}  // namespace tensa::model
