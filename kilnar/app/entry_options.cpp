#include "kilnar/app/entry_options.h"

#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "kilnar/model/ash_calc.h"

namespace kilnar::app {

namespace {

const QString kViscosity = QStringLiteral("viscosity");
const QString kViscosityTemp = QStringLiteral("viscosity-temp");
const QString kHeatCapacityTemp = QStringLiteral("heat-capacity-temp");
const QString kSurfaceTensionTemp = QStringLiteral("surface-tension-temp");

// The field's change handler: the typed value, and 1 in place of 0.
float AsTyped(float typed) { return typed == 0.0f ? 1.0f : typed; }

// The heat-capacity field holds deg F; a metric entry is converted, and a
// held 0 makes the field read "1", which is converted in its turn.
float HeatCapacityAsTyped(float typed, std::int16_t unitSystem) {
  auto held = [&](float value) {
    return unitSystem == model::kMetricUnits ? common::StoreSingle(model::ToFahrenheit(value)) : value;
  };
  const float value = held(typed);
  return value == 0.0f ? held(1.0f) : value;
}

}  // namespace

void AddEntryOptions(QCommandLineParser& parser) {
  parser.addOption({kViscosity, QStringLiteral("Viscosity entry of the Reid/Cohen window, poise."), QStringLiteral("P")});
  parser.addOption({kViscosityTemp, QStringLiteral("Temperature for the viscosity estimate, in the file's unit."),
                    QStringLiteral("T")});
  parser.addOption({kHeatCapacityTemp, QStringLiteral("Upper temperature of the mean heat capacity, in the file's unit."),
                    QStringLiteral("T")});
  parser.addOption({kSurfaceTensionTemp, QStringLiteral("Temperature of the surface tension estimate."),
                    QStringLiteral("T")});
}

std::optional<QString> ApplyEntryOptions(const QCommandLineParser& parser, model::AshState& state) {
  model::AshState entered = state;
  for (const QString& name : {kViscosity, kViscosityTemp, kHeatCapacityTemp, kSurfaceTensionTemp}) {
    if (!parser.isSet(name)) continue;
    const QString text = parser.value(name);
    const std::optional<float> typed = common::ToSingle(text.toStdString());
    if (!typed) return QStringLiteral("--%1 '%2' is not a number").arg(name, text);
    if (name == kViscosity) {
      entered.EnteredViscosity = AsTyped(*typed);
    } else if (name == kViscosityTemp) {
      entered.EnteredTemperature = AsTyped(*typed);
    } else if (name == kHeatCapacityTemp) {
      entered.HeatCapacityTemp = HeatCapacityAsTyped(*typed, entered.UnitSystem);
    } else {
      entered.SurfaceTensionTemp = AsTyped(*typed);
    }
  }
  state = std::move(entered);
  return std::nullopt;
}

}  // namespace kilnar::app
