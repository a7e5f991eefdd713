#include "massel/model/massel_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/runtime/format.h"
#include "common/runtime/val.h"

namespace massel {

namespace {

// The character at 1-based position p of the formula followed by its closing
// blank, or kNone past that blank.
constexpr int kNone = -1;

class FormulaText {
 public:
  explicit FormulaText(std::string_view formula) : formula_(formula) {}
  // Length including the closing blank.
  int Length() const { return static_cast<int>(formula_.size()) + 1; }
  int At(int p) const {
    if (p >= 1 && p <= static_cast<int>(formula_.size())) return static_cast<unsigned char>(formula_[p - 1]);
    return p == Length() ? ' ' : kNone;
  }
  std::string_view Span(int p, int length) const { return formula_.substr(static_cast<size_t>(p - 1), length); }

 private:
  std::string_view formula_;
};

// The only single characters that read as a number on their own are 0..9.
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }

std::int16_t DigitsValue(int first, int second = kNone) {
  int value = first - '0';
  if (second != kNone) value = value * 10 + (second - '0');
  return static_cast<std::int16_t>(value);
}

std::string FormatRow(double value) { return common::Format(value, kRowPattern); }

// The number a contribution or share text shows. For the texts that Format
// writes through the row pattern (digits, one point, a leading minus, or
// nothing) this is exactly what Val reads, without Val's general clean-up.
// Any other text (typed into the field by hand) goes through Val.
double ShownNumber(const std::string& text) {
  const char* end = text.data() + text.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error == std::errc() && stop == end && std::isfinite(value)) return value;
  return common::Val(text);
}

// Every symbol is an upper-case letter, alone or followed by a lower-case one,
// so a symbol's two letters index a small table of element positions directly
// (-1 where no element has that symbol). Symbols are distinct, so this finds
// the same entry as a search of the list from the top.
constexpr int kSecondLetters = 27;  // none, then 'a' to 'z'

constexpr int SymbolSlot(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2 || symbol[0] < 'A' || symbol[0] > 'Z') return -1;
  int second = 0;
  if (symbol.size() == 2) {
    if (symbol[1] < 'a' || symbol[1] > 'z') return -1;
    second = symbol[1] - 'a' + 1;
  }
  return (symbol[0] - 'A') * kSecondLetters + second;
}

constexpr auto kElementBySymbol = [] {
  std::array<std::int8_t, 26 * kSecondLetters> table{};
  table.fill(-1);
  for (int i = 0; i < kElementCount; ++i) {
    table[static_cast<size_t>(SymbolSlot(kElementTable[static_cast<size_t>(i)].symbol))] = static_cast<std::int8_t>(i);
  }
  return table;
}();

void EmptyRow(ResultRow& row) {
  row.name.clear();
  row.count.clear();
  row.contribution.clear();
  row.share.clear();
}

}  // namespace

int FindSymbol(std::string_view symbol) {
  const int slot = SymbolSlot(symbol);
  return slot < 0 ? -1 : kElementBySymbol[static_cast<size_t>(slot)];
}

int ParseFormula(std::string_view formula, ParsedSymbol* out, int limit, bool& more) {
  const FormulaText text(formula);
  const int n = text.Length();
  limit = std::clamp(limit, 0, kMaxParsedSymbols);
  int s = 1;
  int parsed = 0;
  more = false;
  while (s < n) {
    if (parsed == limit) {
      more = true;
      break;
    }
    ParsedSymbol& symbol = out[parsed++];
    symbol.position = s;
    symbol.count = 1;
    int step;
    const int c = text.At(s + 1);
    if (IsDigit(c)) {
      symbol.symbol = text.Span(s, 1);
      if (IsDigit(text.At(s + 2))) {
        symbol.count = DigitsValue(c, text.At(s + 2));
        step = 3;
      } else {
        symbol.count = c == '0' ? 1 : DigitsValue(c);
        step = 2;
      }
    } else if (IsUpper(c)) {
      symbol.symbol = text.Span(s, 1);
      step = 1;
    } else {
      const int d = text.At(s + 2);
      if (d == kNone) {
        // A one-letter symbol followed by the closing blank.
        symbol.symbol = text.Span(s, 1);
        step = 2;
      } else {
        symbol.symbol = text.Span(s, 2);
        if (IsDigit(d)) {
          if (IsDigit(text.At(s + 3))) {
            symbol.count = DigitsValue(d, text.At(s + 3));
            step = 4;
          } else {
            symbol.count = DigitsValue(d);
            step = 3;
          }
        } else {
          step = 2;
        }
      }
    }
    s += step;
  }
  return parsed;
}

void CalculateFromList(MasselState& state) {
  if (state.formulaMode) return;
  state.molecularTotal = 0;
  state.totalText.clear();
  for (int r = 0; r <= state.listRowCount; ++r) {
    ResultRow& row = state.rows[static_cast<size_t>(r)];
    const Element& element = kElementTable[static_cast<size_t>(state.listRowElement[static_cast<size_t>(r)])];
    const double c = common::Val(row.count) * element.weight;
    // A zero contribution leaves the field as it was: a row whose count is
    // cleared keeps showing its last contribution, and its share follows it.
    if (c != 0) row.contribution = FormatRow(c);
    state.molecularTotal += c;
  }
  // The total field shows the running sum after the last row; with no row it stays empty.
  if (state.listRowCount >= 0) state.totalText = common::Format(state.molecularTotal, kTotalPattern);
  if (state.molecularTotal == 0) return;
  for (ResultRow& row : state.rows) {
    // Shares come from the contributions as shown and the unrounded total.
    const double share = ShownNumber(row.contribution) / state.molecularTotal * 100;
    row.share = share != 0 ? FormatRow(share) : std::string();
  }
}

AddResult AddListRow(MasselState& state, int element) {
  if (state.listRowCount + 1 > kRowCount - 1) return AddResult::kFull;
  if (element < 0 || element >= kElementCount) return AddResult::kNoElement;
  ++state.listRowCount;
  const auto row = static_cast<size_t>(state.listRowCount);
  state.listRowElement[row] = static_cast<std::int16_t>(element);
  state.rows[row].name = kElementTable[static_cast<size_t>(element)].name;
  CalculateFromList(state);
  return AddResult::kAdded;
}

void RemoveListRow(MasselState& state, int element) {
  // In formula mode the rows belong to the formula and would not be recalculated.
  if (element < 0 || element >= kElementCount || state.formulaMode) return;
  if (state.listRowCount >= 0) {
    const std::string_view name = kElementTable[static_cast<size_t>(element)].name;
    int found = -1;
    for (int r = 0; r <= state.listRowCount && found < 0; ++r) {
      if (state.rows[static_cast<size_t>(r)].name == name) found = r;
    }
    if (found >= 0) {
      --state.listRowCount;
      // The rows below move up whole, share included, so that no row is left
      // showing a share that belonged to another element.
      for (int i = found; i <= state.listRowCount; ++i) {
        state.listRowElement[static_cast<size_t>(i)] = state.listRowElement[static_cast<size_t>(i + 1)];
        state.rows[static_cast<size_t>(i)] = state.rows[static_cast<size_t>(i + 1)];
      }
      EmptyRow(state.rows[static_cast<size_t>(state.listRowCount + 1)]);
    }
  }
  CalculateFromList(state);
}

void ClearRows(MasselState& state, bool keepCount) {
  for (ResultRow& row : state.rows) EmptyRow(row);
  state.totalText.clear();
  state.formula.clear();
  state.molecularTotal = 0;
  if (!keepCount) state.listRowCount = -1;
}

FormulaOutcome CalculateFromFormula(MasselState& state, std::string_view formula) {
  FormulaOutcome outcome;
  if (formula.find_first_not_of(' ') == std::string_view::npos) {
    outcome.kind = FormulaOutcome::kEmpty;
    return outcome;
  }
  // One symbol more than there are rows tells a formula that does not fit.
  std::array<ParsedSymbol, kRowCount + 1> symbols;
  bool more = false;
  const int count = ParseFormula(formula, symbols.data(), kRowCount + 1, more);
  if (count > kRowCount) {
    outcome.kind = FormulaOutcome::kTooManySymbols;
    return outcome;
  }
  std::array<std::int16_t, kRowCount> elements{};
  for (int k = 0; k < count; ++k) {
    const ParsedSymbol& symbol = symbols[static_cast<size_t>(k)];
    const int e = FindSymbol(symbol.symbol);
    if (e < 0) {
      outcome.kind = FormulaOutcome::kUnknownSymbol;
      outcome.symbol = symbol.symbol;
      outcome.position = symbol.position;
      return outcome;
    }
    elements[static_cast<size_t>(k)] = static_cast<std::int16_t>(e);
  }

  // Every row is rewritten, so that none shows a part of an earlier compound.
  state.formulaLastRow = static_cast<std::int16_t>(count - 1);
  state.molecularTotal = 0;
  for (int r = 0; r < kRowCount; ++r) {
    ResultRow& row = state.rows[static_cast<size_t>(r)];
    EmptyRow(row);
    if (r >= count) continue;
    const Element& element = kElementTable[static_cast<size_t>(elements[static_cast<size_t>(r)])];
    state.formulaRowElement[static_cast<size_t>(r)] = elements[static_cast<size_t>(r)];
    row.name = element.name;
    const std::int16_t count = symbols[static_cast<size_t>(r)].count;
    row.count = std::to_string(count);  // plain digits, which read back as `count`
    const double c = count * element.weight;
    if (c != 0) row.contribution = FormatRow(c);
    state.molecularTotal += c;
  }
  state.totalText = common::Format(state.molecularTotal, kTotalPattern);
  if (state.molecularTotal != 0) {
    for (int r = 0; r < count; ++r) {
      ResultRow& row = state.rows[static_cast<size_t>(r)];
      row.share = FormatRow(ShownNumber(row.contribution) / state.molecularTotal * 100);
    }
  }
  return outcome;
}

namespace {

// The formula is read a byte at a time, so a symbol may hold half of a
// non-ASCII character; such bytes are quoted as '?' to keep the message
// readable text.
std::string QuotedSymbol(const std::string& symbol) {
  std::string quoted = symbol;
  for (char& c : quoted) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return quoted;
}

}  // namespace

std::string FormulaMessage(const FormulaOutcome& outcome) {
  switch (outcome.kind) {
    case FormulaOutcome::kOk:
      return {};
    case FormulaOutcome::kEmpty:
      return "There is no formula to calculate. Enter one in the box, for example H2O.";
    case FormulaOutcome::kTooManySymbols:
      return "The formula has more than 8 element symbols; there are only 8 rows.";
    case FormulaOutcome::kUnknownSymbol:
    {
      std::string message = "\"";
      message += QuotedSymbol(outcome.symbol);
      message += "\" at position " + std::to_string(outcome.position) +
                 " of the formula is not a chemical symbol in the element table (symbols are case-sensitive).";
      return message;
    }
  }
  return {};
}

}  // namespace massel
