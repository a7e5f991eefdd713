#include "massel/app/calc_command.h"

#include <cstdio>

#include "common/runtime/json_writer.h"
#include "massel/model/massel_model.h"

namespace massel {

namespace {

// The filled rows as a table, then the molecular weight.
std::string TextTable(const MasselState& state) {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof line, "%-14s %4s %14s %10s\n", "Element", "No.", "Contribution", "Weight %");
  out += line;
  for (int r = 0; r <= state.formulaLastRow; ++r) {
    const ResultRow& row = state.rows[static_cast<size_t>(r)];
    std::snprintf(line, sizeof line, "%-14s %4s %14s %10s\n", row.name.c_str(), row.count.c_str(),
                  row.contribution.c_str(), row.share.c_str());
    out += line;
  }
  out += "Molecular Weight " + state.totalText + "\n";
  return out;
}

std::string JsonDocument(const MasselState& state) {
  common::JsonWriter json;
  json.BeginObject().Key("rows").BeginArray();
  for (int r = 0; r <= state.formulaLastRow; ++r) {
    const ResultRow& row = state.rows[static_cast<size_t>(r)];
    json.BeginObject()
        .Key("name").Value(row.name)
        .Key("count").Value(row.count)
        .Key("contribution").Value(row.contribution)
        .Key("share").Value(row.share)
        .EndObject();
  }
  json.EndArray();
  json.Key("total").Value(state.molecularTotal);
  json.Key("totalText").Value(state.totalText);
  json.EndObject();
  return json.Text();
}

}  // namespace

CalcOutput RunCalc(std::string_view formula, bool json) {
  MasselState state;
  state.formulaMode = true;
  CalcOutput output;
  const FormulaOutcome outcome = CalculateFromFormula(state, formula);
  if (outcome.kind != FormulaOutcome::kOk) {
    output.status = 2;
    output.error = FormulaMessage(outcome);
    return output;
  }
  output.text = json ? JsonDocument(state) : TextTable(state);
  return output;
}

}  // namespace massel
