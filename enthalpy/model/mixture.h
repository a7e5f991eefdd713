#pragma once
// The enthalpy of a gas mixture between two temperatures, relative to
// 15.5 deg C (60 deg F), with the latent heat of its water vapour if asked for,
// and the mean specific heats of the mixture and of one compound of interest.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "enthalpy/model/gas_table.h"

namespace enthalpy::model {

enum UnitSystem : std::int16_t {
  kMetric = 0,   // kg mol, deg C, kcal
  kEnglish = 1,  // lb mol, deg F, Btu
};

// What the window holds: the amounts, the two temperatures in the unit of the
// unit system, and the choices.
struct MixtureInput {
  std::array<float, kGasCount> mols{};
  float upperTemp = 0.0f;
  float lowerTemp = 0.0f;
  std::int16_t unitIndex = kMetric;
  std::int16_t compoundIndex = 0;  // row of the compound of interest
  bool includeLatent = false;
};

struct MixtureResult {
  float totalMols = 0.0f;
  float latentHeat = 0.0f;
  float enthalpyLower = 0.0f;     // includes the latent heat
  float enthalpyUpper = 0.0f;     // includes the latent heat
  float enthalpyCompound = 0.0f;  // at the upper temperature; latent heat included for H2O
  float gain = 0.0f;              // upper minus lower; the latent heat cancels
  // Mol percent of each gas; absent when the total is 0.
  std::optional<std::array<double, kGasCount>> molPercent;
  // Absent where not computed (no amount of the compound, upper temperature
  // at the reference, or no mixture).
  std::optional<float> meanCpCompound;
  std::optional<float> meanCpMixture;
  // The mixture's mean specific heat reads "N/A": the total is 0 while the
  // upper temperature differs from the reference.
  bool meanCpMixtureNotApplicable = false;
};

// Reference temperature of the mean specific heats, in the unit system's unit.
float RefTemp(std::int16_t unitIndex);

// Sum of the amounts in row order, each partial sum stored as single.
float SumMols(const std::array<float, kGasCount>& mols);

MixtureResult Calculate(const MixtureInput& input);

// Reads an amount or a temperature as the window does: the whole text as a
// number, thousands separators allowed. Text that is not a number, or a number
// too large for single precision, gives nothing.
std::optional<float> ReadEntry(std::string_view text);

}  // namespace enthalpy::model
