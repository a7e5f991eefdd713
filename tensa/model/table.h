#pragma once
// Lookup in the built-in element and compound table. The table is literal
// constant data; lookups are by position and never read outside it.

#include <optional>
#include <string_view>

#include "tensa/model/records.h"

namespace tensa::model {

inline constexpr int kElementCount = 96;
// Element numbers 0 to 120 and compound numbers 0 to 10 are valid to read;
// those past the built-in data give empty records.
inline constexpr int kElementCapacity = 121;
inline constexpr int kCompoundCapacity = 11;

int ElementCount();
const ElementRecord& Element(int number);
int CompoundCount(int element);
// Compound 0, numbers above the element's count and numbers out of range give
// the empty record (empty texts, every number 0).
const CompoundRecord& Compound(int element, int number);

// "Data", "Estimates" or "Data & Estimates"; nothing for "N/A" and the empty code.
std::optional<std::string_view> SourceText(std::string_view code);

// Element number for a name, case-insensitive; nothing when unknown.
std::optional<int> FindElement(std::string_view name);
// Compound number (1 to the count) of an element's compound by name or
// formula, case-insensitive; nothing when unknown.
std::optional<int> FindCompound(int element, std::string_view name);

}  // namespace tensa::model
