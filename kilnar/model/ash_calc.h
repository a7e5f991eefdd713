#pragma once
// The ash calculation: normalisation of the sample into its bases, every ash
// property and the Seggaini regression. Plain functions over AshState; no
// windows, no I/O. Results that cannot be computed are kNotAvailable (see
// ash_state.h).

#include <optional>

#include "kilnar/model/ash_state.h"

namespace kilnar::model {

// target[i] = (source[i] x 100 as single) / S for i = 0..n, S the sum of
// source[0..n] accumulated in single precision. source and target may be the
// same array; elements above n are not touched. A zero sum leaves target[0..n]
// not available and returns false.
bool Normalise(int n, const Analysis& source, Analysis& target);

// For i = 0..n: mode 0 c = a x b, mode 1 c = a / b, mode 2 c = a; any other
// mode does nothing. Each result is stored as single.
void ElementwiseOp(int mode, int n, const Analysis& a, const Analysis& b, Analysis& c);

// Temperature conversions in double precision; callers store as single.
inline double ToFahrenheit(float x) { return static_cast<double>(x) * 1.8 + 32; }
inline double ToCelsius(float x) { return (static_cast<double>(x) - 32) / 1.8; }

// The dry-basis ash, percent, from the proximate analysis as typed and as
// normalised (ProximateNorm): the normalised ash when no moisture was typed,
// else the ash over the dry share. 0 where it is undefined (all moisture, or
// a proximate analysis that is not available).
double DryAsh(const std::array<float, 4>& proximateInput, const std::array<float, 4>& proximateNorm);

// Zeroes every derived basis, ProximateNorm, every result, HeatContentBtu and
// SulfurDry; leaves the typed inputs and the window entries alone.
void ResetResults(AshState& state);

// The whole calculation: the reset from the second run on, the bases, the
// Reid/Cohen group, sulfur dioxide, the viscosity curve, Weingartner/Rhodes,
// surface tension, Varkel, the entered temperature, heat capacity and the
// Seggaini regression. Reads the inputs and entries of the state, writes its
// bases and results.
void CalculateAsh(AshState& state);

// The Seggaini regression alone, from the bases as they stand after the other
// steps (OxideWtPct, MolPctFe3Basis and MolPctAsFe2O3 held as fractions).
void CalculateSeggaini(AshState& state);

// The viscosity at EnteredTemperature, ViscosityTerm^(1/0.1614) in double
// precision; nothing when ViscosityTerm is 0, negative, not available or the
// power overflows.
std::optional<double> ViscosityAtEnteredTemperature(const AshState& state);

// Mirrors the typed inputs into the values the main window's change handlers
// and option buttons keep beside them: ProximateInput and SulfurDry from
// InputValues, HeatContentEntry from the text the heat-content field shows
// for InputValues[16], and UnitSystem, UnitName and AshSourceName from
// OptionStates[1] and [0]. Used after a data file is read.
void ApplyInputValues(AshState& state);

// Clear All Input: InputValues and OptionStates 2..5 to 0, and what the main
// window's handlers then store (ProximateInput, SulfurDry, HeatContentEntry,
// HeatContentBtu, MolPctFe3Basis). AnalysisType, the unit and source names
// and their indices (OptionStates 0 and 1) stay as they are, as the option
// buttons do, so that a sample saved afterwards keeps the units shown.
void ClearAllInput(AshState& state);

}  // namespace kilnar::model
