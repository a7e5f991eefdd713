#include "steam/model/saturation.h"

#include <cmath>

#include "common/runtime/format.h"
#include "common/runtime/single.h"
#include "common/runtime/val.h"

namespace steam {

namespace {

using common::StoreSingle;

// Constants of the vapour-pressure equation, held in single precision.
constexpr float kA = 3.346313F;
constexpr float kB = 0.0414113F;
constexpr float kC = 7.515484e-09F;
constexpr float kD = 0.013794481F;
constexpr float kE = 6.56444e-11F;
constexpr float kCriticalKelvin = 647.27F;

constexpr double kPsi = 14.6959;
constexpr double kMpaPsi = 145.038;
constexpr double kBarAtm = 0.9869232667;
constexpr double kNmm2Atm = 9.869232667;

// No pressure in (0, critical) needs more than a few hundred steps; the bound
// only guards against a target that the steps can never reach.
constexpr int kMaxSearchSteps = 100000;

struct PressUnit {
  std::string_view caption;
  std::string_view name;
};
constexpr PressUnit kPressUnits[kSatPressUnitCount] = {
    {"psi (gauge)", "psi gauge"},
    {"psi (abs.)", "psi (abs.)"},
    {"centimeters Hg (abs.)", "centimeters Hg (abs.)"},
    {"mega Pascal (abs.)", "mega Pasal (abs.)"},
    {"bar (abs.)", "bar (abs.)"},
    {"newtons/sq. mm (abs.)", "newtons/sq.mm (abs.)"},
    {"atmospheres (abs.)", "atmospheres (abs.)"},
};

bool ValidUnit(int unit) { return unit >= 0 && unit < kSatPressUnitCount; }

}  // namespace

double SaturationPressureRatio(float kelvin) {
  const double x = common::AsSingle(static_cast<double>(kCriticalKelvin) - kelvin);
  const double n = kC * (x * x * x) + (kB * x + kA) + kE * (x * x * x * x);
  const double q = common::AsSingle(n / (kD * x + 1) * (x / kelvin));
  return std::pow(10.0, q);
}

float SaturationPressureAtm(float kelvin) { return StoreSingle(kCriticalPressureAtm / SaturationPressureRatio(kelvin)); }

bool SearchTargetInRange(double targetAtm) { return targetAtm > 0 && targetAtm < kCriticalPressureAtm; }

std::string_view SearchTargetMessage() {
  return "The saturation temperature can be found only for a pressure above 0 and below "
         "218.167 atmospheres (absolute), the critical pressure.";
}

std::optional<SaturationSearch> SaturationTemperatureSearch(double target) {
  if (!SearchTargetInRange(target)) return std::nullopt;
  SaturationSearch s;
  double step = 100;
  s.kelvin = 645.0F;
  s.lastPressure = SaturationPressureAtm(s.kelvin);
  bool stepDown = target - s.lastPressure < 0;
  int steps = 0;
  for (;;) {
    if (stepDown) {
      // Step down until the pressure has fallen to the target.
      double d;
      do {
        if (++steps > kMaxSearchSteps) return std::nullopt;
        s.kelvin = StoreSingle(s.kelvin - step);
        s.lastPressure = SaturationPressureAtm(s.kelvin);
        d = target - s.lastPressure;
      } while (!(d >= 0));
    }
    // Step back up and refine.
    s.kelvin = StoreSingle(s.kelvin + step);
    step /= 10;
    if (step < 0.0001) return s;
    stepDown = true;
  }
}

std::string_view SatTempUnitName(int unit) { return unit == kCelsius ? "Degrees Centigrade" : "Degrees Fahrenheit"; }

float TemperatureToKelvin(int unit, float typed) {
  if (unit == kCelsius) return StoreSingle(typed + kKelvinOffset);
  return StoreSingle((typed - 32.0) * 5 / 9 + kKelvinOffset);
}

double KelvinToTemperature(int unit, float kelvin) {
  const double t = kelvin - kKelvinOffset;
  return unit == kCelsius ? t : t * 9 / 5 + 32;
}

bool KelvinInRange(float kelvin) { return kelvin > 0 && std::isfinite(SaturationPressureAtm(kelvin)); }

std::string_view KelvinRangeMessage() {
  return "The saturation pressure can be found only for a temperature above absolute zero "
         "(-273.16 deg C, -459.69 deg F) that the vapour-pressure equation can take.";
}

std::string_view SatPressUnitCaption(int unit) { return ValidUnit(unit) ? kPressUnits[unit].caption : std::string_view{}; }
std::string_view SatPressUnitName(int unit) { return ValidUnit(unit) ? kPressUnits[unit].name : std::string_view{}; }

std::optional<float> PressureToAtm(int unit, float typed) {
  const double v = typed;
  switch (unit) {
    case 0: return StoreSingle((v + kPsi) / kPsi);
    case 1: return StoreSingle(v / kPsi);
    case 2: return StoreSingle(v / 76);
    case 3: return StoreSingle(v * kNmm2Atm);
    case 4: return StoreSingle(v * kBarAtm);
    case 5: return StoreSingle(v * kNmm2Atm);
    case 6: return StoreSingle(v);
    default: return std::nullopt;
  }
}

std::string PressureFromAtmText(int unit, float atm) {
  const double p = atm;
  constexpr std::string_view kPattern = "##,##0.0000";
  switch (unit) {
    case 0: return common::Format(p * kPsi - kPsi, kPattern);
    case 1: return common::Format(p * kPsi, kPattern);
    case 2: return common::Format(StoreSingle(p * 76), kPattern);
    case 3:
    case 5: return common::Format(p * kPsi / kMpaPsi, kPattern);
    case 4: return common::Format(p / kBarAtm, kPattern);
    case 6: return common::Format(p, "##,##0.00");
    default: return {};
  }
}

PressureField SolvedPressureField(int unit, float atm) {
  PressureField field;
  field.text = PressureFromAtmText(unit, atm);
  field.fromEquation = field.text.find(',') != std::string::npos;
  if (field.fromEquation) {
    field.heldAtm = atm;
  } else if (const std::optional<float> held = PressureToAtm(unit, StoreSingle(common::Val(field.text)))) {
    field.heldAtm = *held;
  }
  return field;
}

double SearchTargetFromText(std::string_view text) {
  if (const std::optional<double> whole = common::ToDouble(text)) return *whole;
  return common::Val(text);
}

}  // namespace steam
