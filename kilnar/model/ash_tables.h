#pragma once
// Constant tables of the ash calculation: oxide factors, molar weights, the
// row captions of the three input bases and the Seggaini coefficients.

#include <array>
#include <string_view>

#include "kilnar/model/ash_state.h"

namespace kilnar::model {

// Oxide mass per unit mass of element.
extern const Analysis ElementOxideFactor;
// Molar mass of each oxide, g/mol.
extern const Analysis OxideMolWeight;
// Metal atoms per oxide formula.
extern const Analysis CationsPerOxide;
// 0.01 in every place: percent to fraction.
extern const Analysis PercentToFraction;

// Row captions: ConstituentLabel[AnalysisType][constituent] (element symbols
// for element weight, oxide formulas for the two oxide bases, SO3 in all).
extern const std::array<std::array<std::string_view, kConstituentCount>, 3> ConstituentLabel;

// Coefficient of Seggaini term t (1..50) for result j (1..5) and data base
// k (1..2); the table is stored with t varying fastest, then j, then k.
extern const std::array<float, 500> SeggainiCoefTable;
inline float SeggainiCoef(int t, int j, int k) { return SeggainiCoefTable[(t - 1) + 50 * (j - 1) + 250 * (k - 1)]; }

}  // namespace kilnar::model
