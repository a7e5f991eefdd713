#pragma once
// The saturated steam conditions calculator: the vapour-pressure equation of
// water, the search for the saturation temperature at a pressure, and the
// temperature and pressure units of its window.

#include <optional>
#include <string>
#include <string_view>

namespace steam {

// Critical pressure of water, atm; the search accepts targets strictly between 0 and this.
constexpr double kCriticalPressureAtm = 218.167;
constexpr double kKelvinOffset = 273.16;

// 10 raised to the power q of the vapour-pressure equation at T kelvin.
double SaturationPressureRatio(float kelvin);
// Saturation pressure in atm at T kelvin.
float SaturationPressureAtm(float kelvin);

struct SaturationSearch {
  float kelvin = 0;        // the temperature found
  float lastPressure = 0;  // the pressure of the last temperature tried
};

// Searches the saturation temperature (kelvin) for a pressure in atm by steps of
// 100 K down to 0.0001 K, starting at 645 K. A target of zero or below, at or
// above the critical pressure, or one that the steps cannot reach within a
// bounded number of tries gives nothing.
std::optional<SaturationSearch> SaturationTemperatureSearch(double targetAtm);

// True when the search accepts the target.
bool SearchTargetInRange(double targetAtm);
// Message shown when a target is refused.
std::string_view SearchTargetMessage();

// Temperature units of the calculator.
enum SatTempUnitIndex : int { kCelsius = 0, kFahrenheit = 1 };
std::string_view SatTempUnitName(int unit);
// A typed temperature in kelvin (rounded to single), and back.
float TemperatureToKelvin(int unit, float typed);
double KelvinToTemperature(int unit, float kelvin);
// True when a temperature in kelvin gives a finite pressure by the equation.
bool KelvinInRange(float kelvin);
std::string_view KelvinRangeMessage();

// Pressure units of the calculator (0..6).
inline constexpr int kSatPressUnitCount = 7;
std::string_view SatPressUnitCaption(int unit);  // option caption
std::string_view SatPressUnitName(int unit);     // unit name shown beside the field
// A typed pressure to atm, rounded to single; an index outside 0..6 gives nothing.
std::optional<float> PressureToAtm(int unit, float typed);
// A pressure in atm as the text written into the pressure field in that unit.
std::string PressureFromAtmText(int unit, float atm);

// The pressure field as the calculator fills it from the equation: the text in
// the chosen unit, and the pressure in atm held once that text is read back.
// Read back, a text with a thousands comma would stop at the comma, so from
// 1,000 on the equation's pressure is held instead.
struct PressureField {
  std::string text;
  float heldAtm = 0;
  bool fromEquation = false;  // the text carries a thousands comma
};
PressureField SolvedPressureField(int unit, float atm);

// The search target read from the atmospheres field: a number with thousands
// separators is read whole (so 1,234.00 is refused as too high rather than
// read as 1); other text as the lenient field reading gives it.
double SearchTargetFromText(std::string_view text);

}  // namespace steam
