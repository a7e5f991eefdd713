// The molecular-weight formula parser and the formula calculation.
//
// Input: the first byte is the parser's symbol limit, the rest the formula.
//
// Properties: the parser returns at most the limit (and at most ten) symbols,
// each one or two characters of the formula at its stated position, starting
// there, in order, with a count of 0 to 99; a refused formula leaves every
// field of the state as it was and has a message; an accepted one fills one
// row per symbol (the rest empty) with the element's name and the parsed
// count, shows the total through the total pattern, reads back within its last
// decimal, and its weight shares add up to 100 within their rounding.

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "fuzz/fuzz_check.h"
#include "massel/model/massel_model.h"

namespace {

using fuzzing::Shown;

bool SameState(const massel::MasselState& a, const massel::MasselState& b) {
  for (int r = 0; r < massel::kRowCount; ++r) {
    const massel::ResultRow& x = a.rows[static_cast<std::size_t>(r)];
    const massel::ResultRow& y = b.rows[static_cast<std::size_t>(r)];
    if (x.name != y.name || x.count != y.count || x.contribution != y.contribution || x.share != y.share) return false;
  }
  return a.totalText == b.totalText && a.formula == b.formula && a.formulaMode == b.formulaMode &&
         a.listRowCount == b.listRowCount && a.listRowElement == b.listRowElement &&
         a.formulaRowElement == b.formulaRowElement && a.formulaLastRow == b.formulaLastRow &&
         std::memcmp(&a.molecularTotal, &b.molecularTotal, sizeof(double)) == 0;
}

// Val of a shown number with its thousands separators dropped.
double ReadShown(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return common::Val(digits);
}

void CheckParser(std::string_view formula, int limit) {
  massel::ParsedSymbol symbols[massel::kMaxParsedSymbols];
  bool more = false;
  const int count = massel::ParseFormula(formula, symbols, limit, more);
  FUZZ_CHECK(count >= 0 && count <= massel::kMaxParsedSymbols && count <= std::max(limit, 0),
             "%d symbols with limit %d from %s", count, limit, Shown(formula).c_str());
  int lastPosition = 0;
  for (int k = 0; k < count; ++k) {
    const massel::ParsedSymbol& s = symbols[k];
    FUZZ_CHECK(s.position > lastPosition && s.position <= static_cast<int>(formula.size()),
               "symbol %d at position %d of %s", k, s.position, Shown(formula).c_str());
    lastPosition = s.position;
    FUZZ_CHECK(!s.symbol.empty() && s.symbol.size() <= 2 && s.symbol.data() == formula.data() + s.position - 1 &&
                   s.position - 1 + s.symbol.size() <= formula.size(),
               "symbol %d (%s at %d) is not the formula's text there: %s", k, Shown(s.symbol).c_str(), s.position,
               Shown(formula).c_str());
    FUZZ_CHECK(s.count >= 0 && s.count <= 99, "count %d of symbol %d in %s", s.count, k, Shown(formula).c_str());
  }
}

void CheckCalculation(std::string_view formula) {
  massel::MasselState state;
  massel::CalculateFromFormula(state, "H2SO4");  // rows from an earlier formula
  state.formula = "H2SO4";
  const massel::MasselState before = state;
  const massel::FormulaOutcome outcome = massel::CalculateFromFormula(state, formula);
  if (outcome.kind != massel::FormulaOutcome::kOk) {
    FUZZ_CHECK(SameState(state, before), "refused formula %s changed the state", Shown(formula).c_str());
    FUZZ_CHECK(!massel::FormulaMessage(outcome).empty(), "no message for refused %s", Shown(formula).c_str());
    return;
  }
  massel::ParsedSymbol symbols[massel::kRowCount];
  bool more = false;
  const int count = massel::ParseFormula(formula, symbols, massel::kRowCount, more);
  FUZZ_CHECK(!more && count >= 1 && state.formulaLastRow == count - 1, "accepted %s: %d symbols, last row %d",
             Shown(formula).c_str(), count, state.formulaLastRow);
  double shares = 0;
  for (int r = 0; r < massel::kRowCount; ++r) {
    const massel::ResultRow& row = state.rows[static_cast<std::size_t>(r)];
    for (const std::string* text : {&row.name, &row.count, &row.contribution, &row.share}) {
      FUZZ_CHECK(!fuzzing::ShowsNonFinite(*text), "row %d shows %s for %s", r, Shown(*text).c_str(),
                 Shown(formula).c_str());
    }
    if (r >= count) {
      FUZZ_CHECK(row.name.empty() && row.count.empty() && row.contribution.empty() && row.share.empty(),
                 "row %d beyond the formula %s is not empty", r, Shown(formula).c_str());
      continue;
    }
    const int element = massel::FindSymbol(symbols[r].symbol);
    FUZZ_CHECK(element >= 0 && row.name == massel::kElementTable[static_cast<std::size_t>(element)].name &&
                   row.count == std::to_string(symbols[r].count),
               "row %d (%s, %s) is not symbol %s of %s", r, row.name.c_str(), row.count.c_str(),
               Shown(symbols[r].symbol).c_str(), Shown(formula).c_str());
    shares += ReadShown(row.share);
  }
  FUZZ_CHECK(std::isfinite(state.molecularTotal) && state.molecularTotal >= 0 &&
                 state.totalText == common::Format(state.molecularTotal, massel::kTotalPattern),
             "total %.17g shown as %s for %s", state.molecularTotal, Shown(state.totalText).c_str(),
             Shown(formula).c_str());
  FUZZ_CHECK(std::fabs(ReadShown(state.totalText) - state.molecularTotal) <= 0.00005 + 1e-9,
             "total %s does not read back as %.17g", Shown(state.totalText).c_str(), state.molecularTotal);
  if (state.molecularTotal > 0) {
    // Each share and each contribution it comes from is rounded to 4 places.
    const double tolerance = count * (0.00005 + 100 * 0.00005 / state.molecularTotal) + 1e-9;
    FUZZ_CHECK(std::fabs(shares - 100) <= tolerance, "shares of %s add up to %.17g", Shown(formula).c_str(), shares);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int limit = static_cast<int>(data[0] % 16) - 2;  // a few out of range on both sides
  const std::string_view formula(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckParser(formula, limit);
  CheckCalculation(formula);
  return 0;
}
