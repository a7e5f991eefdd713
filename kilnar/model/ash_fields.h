#pragma once
// A catalogue of every held result of the ash calculation: its name, its
// unit and where its values live in AshState. The command line writes the
// results from it, and the calculation uses it to make sure nothing it
// leaves behind is infinite.

#include <span>
#include <string_view>
#include <vector>

#include "kilnar/model/ash_state.h"

namespace kilnar::model {

// Unit word of temperatures held in the unit the user chose.
inline constexpr std::string_view kDisplayUnit = "display unit";

struct ResultField {
  std::string_view name;
  std::string_view unit;
  std::span<float> (*values)(AshState&);
  bool array = false;  // an array even when it has one element
  std::span<const float> Of(const AshState& state) const { return values(const_cast<AshState&>(state)); }
};

// In the order of the calculation. Arrays documented "index 1..N" list
// elements 1..N; SeggainiResult appears as SeggainiResult1 (coal and biomass)
// and SeggainiResult2 (coal only), five values each.
const std::vector<ResultField>& ResultFields();

}  // namespace kilnar::model
