#pragma once
// Text forms of a calculated ash state for the command line: every result
// as JSON under its held name, a readable summary, and the key-result rows of
// `kilnar batch`. A value that is not available is null in JSON, empty in CSV
// and "not available" (or "-" in tables) in readable text.

#include <string>

#include "kilnar/model/ash_state.h"

namespace kilnar::app {

std::string AshJson(const model::AshState& state);
std::string AshSummary(const model::AshState& state);

// One row per file: the file, the ash source and the key results.
std::string BatchHeader(bool csv);
std::string BatchRow(const std::string& file, const model::AshState& state, bool csv);

}  // namespace kilnar::app
