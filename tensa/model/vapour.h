#pragma once
// Vapour-pressure equations, pressure units, temperature scales, the range
// test and the calculation pass over the five temperature rows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tensa/model/records.h"

namespace tensa::model {

inline constexpr int kRowCount = 5;

enum TemperatureUnit : int { kCelsius = 0, kFahrenheit = 1, kKelvin = 2, kRankine = 3 };

// A pressure unit: the index of its option button, its caption, the factor
// that multiplies a pressure in mm Hg, and its command-line name.
struct PressureUnit {
  int index;
  std::string_view caption;
  double factor;
  std::string_view key;
};

inline constexpr PressureUnit kPressureUnits[] = {
    {0, "millimeters of mercury", 1.0, "mmHg"},  {1, "atmospheres", 0.001316, "atm"},
    {2, "pounds/square inch", 0.0193, "psi"},    {6, "inches of mercury", 0.0394, "inHg"},
    {7, "kilograms/square meter", 13.5951, "kgm2"}, {8, "feet of water", 0.0446, "ftH2O"},
};

// The unit with this option index; nothing for 3, 4, 5 and anything else.
const PressureUnit* FindPressureUnit(int index);

// "Degrees C", "Degrees F", "Degrees K", "Degrees R".
std::string_view TemperatureUnitName(int unit);
// "The Atmospheric Boiling Point of the Element or Compound in Deg. X is:".
std::string BoilingPointCaption(int unit);

// The equation form (1 to 5) of an element's form code (0 means 1) and of a
// compound's form value (anything but 1.0 to 5.0 means 1).
int ElementEquationForm(int code);
int CompoundEquationForm(double value);

struct FormCaptions {
  std::string_view equation;
  std::string_view coefficientA;
  std::string_view coefficientB;
  std::string_view coefficientC;
};
const FormCaptions& CaptionsOf(int form);
inline constexpr FormCaptions kAntoineCaptions{"log10 [ Tensa ] = A - B/( T + C )", "Antoine Coefficient \"A\"",
                                               "Antoine Coefficient \"B\"", "Antoine Coefficient \"C\""};

// The vapour pressure in mm Hg at t deg C, or nothing when the equation's
// guard fails or it cannot be evaluated (division by zero, logarithm of a
// non-positive number, a result beyond double precision).
std::optional<double> VaporPressure(int form, double a, double b, double c, float t);

// Display pattern of a pressure in the shown unit, chosen by magnitude.
std::string_view PressurePattern(double displayed);

// One result row: the pressure in the shown unit and its display text.
struct RowResult {
  double pressure = 0;
  std::string text;
};
std::optional<RowResult> EvaluateRow(int form, double a, double b, double c, float t, double factor);

// An entered value in the unit to deg C, stored in single precision.
float ToCelsius(float value, int unit);
// Entered text to deg C: nothing when the text is not a number or does not
// fit in single precision.
std::optional<float> ReadTemperature(std::string_view text, int unit);

// Boiling points: an element's in single precision, a compound's in double.
float ElementBoilingPointIn(float celsius, int unit);
double CompoundBoilingPointIn(double celsius, int unit);
// A range limit (deg C) in the unit.
double RangeLimitIn(double celsius, int unit);
// The range limit as the range fields show it, and that text in the unit.
std::string RangeText(double celsius);
std::string RangeTextIn(std::string_view celsiusText, int unit);

// 1 when t lies at or outside the range (limits compared in single
// precision); a temperature of exactly 0 is not tested and gives 0.
int RangeFlag(float t, double minimum, double maximum);

// The selection state of the main window.
struct Selection {
  int element = 0;
  int compoundMode = 0;  // 1 while the compound list is shown
  int compound = 0;
  int pressureUnit = 0;
  int temperatureUnit = 0;
  std::array<float, kRowCount> temperatures{};  // deg C, single precision
  std::array<int, 6> rangeFlags{};
  int flaggedRows = 0;
  double a = 0, b = 0, c = 0;
  double pressureFactor = 0;
  std::string pressureUnitName;
  std::string temperatureUnitName;
  std::string sourceText;
  // No result is computed until an element has been picked, and on the
  // compound screen the element stays in use until a compound is picked.
  bool elementPicked = false;
  bool compoundPicked = false;
};

// Picks element n (copies its coefficients and its source text, if it has one).
void PickElement(Selection& selection, int element);
// Picks compound k of the selected element.
void PickCompound(Selection& selection, int compound);

// Flips between the element screen and the compound screen; on the compound
// screen no compound is in use until one is picked.
void ToggleCompoundMode(Selection& selection);
// Resets every range flag (a change of temperature unit empties every row).
void ClearRangeFlags(Selection& selection);

// Whether the compound (rather than the element) is the record in use.
bool UsesCompound(const Selection& selection);
// The record in use as an equation: its form and range, and whether it has
// an equation at all (an element without coefficients or an empty compound
// record has none).
struct EquationRecord {
  bool picked = false;       // an element or compound is in use
  bool hasEquation = false;  // it has coefficients to evaluate
  int form = 1;
  double minimum = 0, maximum = 0;
};
EquationRecord ActiveRecord(const Selection& selection);

// The unit in which the calculation pass shows the boiling point: deg C for
// C and K, deg F for F and R.
int PassBoilingUnit(int temperatureUnit);

// The boiling point text of the record in use in the unit ("####.#", or
// "No Data" for an element without one, or when nothing is picked).
std::string BoilingPointText(const Selection& selection, int unit);

// Takes an entered temperature for a row: stores it, runs the range test
// against the record in use (none while nothing is picked) and sums the flags.
void EnterTemperature(Selection& selection, int row, float celsius);

// The calculation pass: sets the pressure factor and unit name, then gives the
// boiling point (in deg C or deg F), the form's captions and, per row, the
// result text or nothing (the row's field stays as it is). Rows whose field is
// empty are skipped.
struct Recalculation {
  std::string boilingCaption;
  std::string boilingText;
  FormCaptions captions;
  std::array<std::optional<RowResult>, kRowCount> rows;
};
Recalculation Recalculate(Selection& selection, const std::array<bool, kRowCount>& rowFilled);

}  // namespace tensa::model
