#include "kilnar/model/ash_calc.h"

namespace kilnar::model {

bool Normalise(int, const Analysis&, Analysis&) { return false; }
void ElementwiseOp(int, int, const Analysis&, const Analysis&, Analysis&) {}
void ResetResults(AshState&) {}
void CalculateAsh(AshState&) {}
void CalculateSeggaini(AshState&) {}
std::optional<double> ViscosityAtEnteredTemperature(const AshState&) { return std::nullopt; }
void ApplyInputValues(AshState&) {}
void ClearAllInput(AshState&) {}

}  // namespace kilnar::model
