#pragma once
// Properties of saturated and superheated steam, the feedwater enthalpy and the
// enthalpy gain across a boiler. Everything is held in English units (deg F,
// atm or psia, Btu/lb, ft3/lb, Btu/lb R); metric values exist only on display,
// through the factors of kUnitFactors. Inputs and results are single precision,
// each formula is evaluated in double precision and rounded where noted.

#include <array>
#include <optional>
#include <string_view>

namespace steam {

// Index of the unit system chosen in the main window.
enum UnitSystemIndex : int { kEnglish = 0, kMetricKcal = 1, kMetricKj = 2 };

// Quantity kinds of kUnitFactors.
enum QuantityKind : int { kEnergy = 0, kVolume = 1, kEntropy = 2 };

// Display factors [kind][unit system], held in single precision.
inline constexpr float kUnitFactors[3][3] = {
    {1.0F, 0.55555F, 2.3244438F},
    {1.0F, 0.06242796F, 0.06242796F},
    {1.0F, 1.0F, 4.183999F},
};

// Unit texts, indexed by unit system.
struct UnitTexts {
  std::string_view temperature;
  std::string_view superheat;
  std::string_view energy;
  std::string_view volume;
  std::string_view entropy;
};
const UnitTexts& UnitTextsFor(int unitSystem);

// Factor of a quantity kind for a unit system (an index outside 0..2 counts as English).
float UnitFactor(QuantityKind kind, int unitSystem);

struct SteamInputs {
  float steamTempF = 0;
  float feedTempF = 0;
  float pressureAtm = 0;
  int unitSystem = kEnglish;
};

// Positions in SteamResults (the order of the printed report).
enum SteamResultIndex : int {
  kSteamTemp = 0,
  kSteamPressure,
  kFeedTemp,
  kFeedEnthalpy,
  kSteamEnthalpy,
  kSuperheatDegrees,   // deg F for English units, otherwise deg C
  kEnthalpyGain,
  kSatTemp,            // deg F for English units, otherwise deg C
  kSatEnthalpy,
  kSuperheatEnthalpy,
  kSatLiquidVolume,
  kSatVapourVolume,
  kSatLiquidEnthalpy,
  kVaporizationEnthalpy,
  kSatVapourEnthalpy,
  kSatLiquidEntropy,
  kVaporizationEntropy,
  kSatVapourEntropy,
  kSatLiquidEnergy,
  kSatVapourEnergy,
  kSteamResultCount
};
using SteamResults = std::array<float, kSteamResultCount>;

// One calculation: the twenty results and three intermediates that the main
// window shows before they are rounded to single.
struct SteamPoint {
  SteamResults results{};
  float pressurePsia = 0;
  double hSuper = 0;
  double hSat = 0;
  double vg = 0;
};

// The entry that keeps a calculation from giving results.
enum class SteamEntry { kNone, kPressure, kSteamTemp, kFeedTemp };

struct SteamOutcome {
  SteamEntry badEntry = SteamEntry::kNone;
  SteamPoint point;   // meaningful only when badEntry is kNone
  bool ok() const { return badEntry == SteamEntry::kNone; }
};

constexpr double kPsiPerAtm = 14.6959;

// Row `row` (1-based, 2..12 except 5) of the saturation table at x psia; a row
// outside the table gives NaN.
double SaturationProperty(int row, double x);
// Saturation temperature in deg F at p psia.
double SaturationTemperatureF(double p);
// Enthalpy of liquid water at t deg F and p atm, Btu/lb.
float LiquidEnthalpy(float t, float p);
// Enthalpy of steam at t deg F and p atm, Btu/lb.
float SteamEnthalpy(float t, float p);

// The corrections of the steam enthalpy h at t deg F above 500 deg F, applied in order.
float HighTemperatureCorrection(float h, float t);
// The saturation enthalpy (mean of the steam-enthalpy equation and the table
// row) corrected by the pressure band of x psia.
double CorrectSaturationEnthalpy(double hSat, double x);

// Runs the whole calculation without checking its inputs: entries that the
// correlations cannot take give non-finite values here.
SteamPoint CalculateSteamPropertiesUnchecked(const SteamInputs& inputs);

// The calculation with its range check: an entry that would take the logarithm
// of a non-positive number, divide by zero or overflow single precision gives
// no results and names the entry at fault.
SteamOutcome CalculateSteamProperties(const SteamInputs& inputs);

// Message naming the entry at fault (empty for kNone).
std::string_view OutOfRangeMessage(SteamEntry entry);

// The main window's pressure converter: unit index 0..5 to atmospheres absolute.
// An index outside 0..5 gives nothing.
std::optional<double> ConvertToAtmospheres(int unit, double value);
inline constexpr int kConverterUnitCount = 6;
std::string_view ConverterUnitCaption(int unit);

inline double FahrenheitToCelsius(double v) { return (v - 32) / 1.8; }
inline double CelsiusToFahrenheit(double v) { return v * 1.8 + 32; }

}  // namespace steam
