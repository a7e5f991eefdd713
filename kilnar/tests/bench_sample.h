#pragma once
// The worked ash sample the benchmarks run on: oxides, ash-fusion
// temperatures, sulfur forms and heat content as a user types them, with a
// viscosity entered in the result window.

#include "kilnar/model/ash_calc.h"

namespace kilnar::bench {

inline model::AshState WorkedSample(float heatContent, float enteredViscosity) {
  model::AshState s;
  const float values[] = {50, 25, 5, 1, 12, 1, 2, 1.2f, 0.3f, 0, 2, 10, 30, 50, 10, 1, heatContent};
  for (int i = 0; i < 17; ++i) s.InputValues[i] = values[i];
  s.EnteredViscosity = enteredViscosity;
  model::ApplyInputValues(s);
  return s;
}

}  // namespace kilnar::bench
