#include "tensa/model/table.h"

#include <array>
#include <cctype>

#include "tensa/model/table_data.h"

namespace tensa::model {

namespace {

static_assert(std::size(kElementTable) == kElementCount);
static_assert(std::size(kCompoundTable) == 78);

constexpr ElementRecord kEmptyElement{};
constexpr CompoundRecord kEmptyCompound{};

// Index of each element's first compound in kCompoundTable. The compounds of
// an element are stored together in number order, so compound k of element n
// sits at kFirstCompound[n] + k - 1.
constexpr std::array<int, kElementCount> kFirstCompound = [] {
  std::array<int, kElementCount> first{};
  int index = 0;
  for (int n = 0; n < kElementCount; ++n) {
    first[n] = index;
    index += kElementTable[n].compoundCount;
  }
  return first;
}();

constexpr bool CompoundsLineUp() {
  for (int n = 0; n < kElementCount; ++n) {
    for (int k = 1; k <= kElementTable[n].compoundCount; ++k) {
      const CompoundEntry& entry = kCompoundTable[kFirstCompound[n] + k - 1];
      if (entry.element != n || entry.number != k) return false;
    }
  }
  return true;
}
static_assert(CompoundsLineUp(), "compound rows must follow their element's count and numbering");

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

int ElementCount() { return kElementCount; }

const ElementRecord& Element(int number) {
  if (number < 0 || number >= kElementCount) return kEmptyElement;
  return kElementTable[number];
}

int CompoundCount(int element) { return Element(element).compoundCount; }

const CompoundRecord& Compound(int element, int number) {
  if (element < 0 || element >= kElementCount || number < 1 || number > kElementTable[element].compoundCount) {
    return kEmptyCompound;
  }
  return kCompoundTable[kFirstCompound[element] + number - 1].record;
}

std::optional<std::string_view> SourceText(std::string_view code) {
  if (code == "1") return "Data";
  if (code == "2") return "Estimates";
  if (code == "1,2") return "Data & Estimates";
  return std::nullopt;
}

std::optional<int> FindElement(std::string_view name) {
  for (int n = 0; n < kElementCount; ++n) {
    if (SameName(kElementTable[n].name, name)) return n;
  }
  return std::nullopt;
}

std::optional<int> FindCompound(int element, std::string_view name) {
  for (int k = 1; k <= CompoundCount(element); ++k) {
    const CompoundRecord& record = Compound(element, k);
    if (SameName(record.name, name) || SameName(record.formula, name)) return k;
  }
  return std::nullopt;
}

}  // namespace tensa::model
