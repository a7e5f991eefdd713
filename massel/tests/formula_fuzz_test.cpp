// Random short strings through the formula parser and the formula calculation:
// whatever is typed, they end, stay inside the text and never leave a half
// changed state. Fixed seed and count, so a failure repeats.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "massel/model/massel_model.h"

namespace massel {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789      "
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\t\xC3\xA9";

std::string RandomText(std::mt19937& random) {
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string text(static_cast<size_t>(length(random)), ' ');
  for (char& c : text) c = kAlphabet[pick(random)];
  return text;
}

bool ShowsNonFinite(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(FormulaFuzz, AnyShortTextParsesSafelyAndCalculatesWholeOrNotAtAll) {
  std::mt19937 random(20090805);
  MasselState reference;
  reference.formulaMode = true;
  ASSERT_EQ(CalculateFromFormula(reference, "C6H12O6").kind, FormulaOutcome::kOk);

  for (int iteration = 0; iteration < 100000; ++iteration) {
    const std::string formula = RandomText(random);
    SCOPED_TRACE("formula \"" + formula + "\"");

    ParsedSymbol parsed[kMaxParsedSymbols];
    bool more = false;
    const int n = ParseFormula(formula, parsed, kMaxParsedSymbols, more);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, kMaxParsedSymbols);
    int previous = 0;
    for (int k = 0; k < n; ++k) {
      const ParsedSymbol& s = parsed[k];
      ASSERT_GE(s.symbol.size(), 1u);
      ASSERT_LE(s.symbol.size(), 2u);
      ASSERT_GT(s.position, previous);
      ASSERT_EQ(s.symbol.data(), formula.data() + s.position - 1);
      ASSERT_LE(static_cast<size_t>(s.position) - 1 + s.symbol.size(), formula.size());
      ASSERT_GE(s.count, 0);
      ASSERT_LE(s.count, 99);
      previous = s.position;
    }

    MasselState state = reference;
    const FormulaOutcome outcome = CalculateFromFormula(state, formula);
    if (outcome.kind != FormulaOutcome::kOk) {
      ASSERT_FALSE(FormulaMessage(outcome).empty());
      ASSERT_EQ(state.totalText, reference.totalText);
      ASSERT_EQ(state.formulaLastRow, reference.formulaLastRow);
      for (int r = 0; r < kRowCount; ++r) ASSERT_EQ(state.rows[r].name, reference.rows[r].name);
      if (outcome.kind == FormulaOutcome::kUnknownSymbol) {
        ASSERT_EQ(FindSymbol(outcome.symbol), -1);
        ASSERT_EQ(formula.compare(static_cast<size_t>(outcome.position - 1), outcome.symbol.size(), outcome.symbol), 0);
      }
      continue;
    }
    ASSERT_GE(state.formulaLastRow, 0);
    ASSERT_LT(state.formulaLastRow, kRowCount);
    ASSERT_TRUE(std::isfinite(state.molecularTotal));
    ASSERT_FALSE(ShowsNonFinite(state.totalText));
    for (int r = 0; r < kRowCount; ++r) {
      const ResultRow& row = state.rows[r];
      ASSERT_EQ(row.name.empty(), r > state.formulaLastRow);
      ASSERT_FALSE(ShowsNonFinite(row.contribution));
      ASSERT_FALSE(ShowsNonFinite(row.share));
    }
  }
}

}  // namespace
}  // namespace massel
