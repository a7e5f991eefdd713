/*
 * Checks the built-in element and compound table through its lookup functions. It covers the
 * counts, the alphabetical order of element names and spot values of chosen rows. It also covers
 * which compounds carry a source code, the empty records returned outside the filled entries, the
 * source-code texts and lookup by name. Elements are addressed by a zero-based number and
 * compounds by that number plus a one-based compound number, so compound 0 and compound count + 1
 * of any element lie outside its entries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tensa/model/table.h"
#include "tensa/model/table_data.h"

namespace tensa::model {
namespace {

// The per-element counts must add up to 78 and be spread over 30 elements, so a count stored in an
// element row cannot drift from the compound table.
TEST(Table, CountsAndCompoundLinks) {
  EXPECT_EQ(ElementCount(), 96);
  int total = 0;
  // Collects each element number that has at least one compound.
  std::set<int> withCompounds;
  for (int n = 0; n < ElementCount(); ++n) {
    total += CompoundCount(n);
    if (CompoundCount(n) > 0) withCompounds.insert(n);
    // Every compound of an element is reachable by its number, and the next number is empty.
    for (int k = 1; k <= CompoundCount(n); ++k) EXPECT_FALSE(Compound(n, k).name.empty()) << n << ' ' << k;
    // An empty name one past the last compound shows that reads beyond an element's compounds do
    // not run into the next element's entries.
    EXPECT_TRUE(Compound(n, CompoundCount(n) + 1).name.empty()) << n;
  }
  EXPECT_EQ(total, 78);
  EXPECT_EQ(withCompounds.size(), 30u);
  // Counting the array itself ties the summed per-element counts to the stored compound table, not
  // only to a constant.
  EXPECT_EQ(std::size(kCompoundTable), 78u);
}

TEST(Table, ElementsAreInAlphabeticalOrder) {
  // The comparison is strict, so two equal neighbouring names fail too; the window's element list
  // is filled in this order, so a list row equals an element number.
  for (int n = 1; n < ElementCount(); ++n) EXPECT_LT(Element(n - 1).name, Element(n).name) << n;
}

TEST(Table, ElementSpotRows) {
  // Mirrors the element record; atomicWeight and boilingPoint are float so exact EXPECT_EQ
  // compares at the same precision the table stores.
  struct Row {
    int number;
    const char* name;
    const char* symbol;
    float atomicWeight, boilingPoint;
    int form;
    double a, b, c, minimum, maximum;
    int compounds;
    const char* source;
  };
  // The rows include the edge cases: Promethium and Protoactinium with all-zero coefficients and
  // "N/A", Americium with boiling point 0, and Strontium whose minimum 847 lies above its maximum
  // 138.42.
  const Row rows[] = {
      {0, "Actinium", "Ac", 227, 3198, 0, 8.854, 20735, 273.15, 1599.85, 3198, 0, "2"},
      {1, "Aluminum", "Al", 26.98f, 2056, 3, 123428.0781, 8.5317, -0.119, 1284, 2056, 4, "1"},
      {2, "Americium", "Am", 243, 0, 0, 9.188, 13701, 245.54, 726.85, 1126.85, 0, "1,2"},
      {4, "Argon", "A", 39.948f, -185.6f, 3, 4166.6479, 4.8702, -0.0904, -218.2, -185.6, 0, "1"},
      {6, "Astatine", "At", 210, 333.85f, 0, 9.515, 3802.5, 239.36, 5.85, 333.85, 0, "1,2"},
      {10, "Boron", "B", 10.81f, 3860, 4, 36975.8672, 8.8866, -0.1011, 1547.85, 3859.85, 1, "1,2"},
      {11, "Bromine", "Br", 79.904f, 58.8f, 5, 834.0712, 75.0214, -2297.4736, -48.7, 58.8, 0, "1,2"},
      {18, "Chromium", "Ch", 51.996f, 2482, 3, 145361.1719, 8.6695, -0.1067, 1616, 2482, 0, "1"},
      {46, "Mercury", "Hg", 200.59f, 356.9f, 3, 46817.7383, 7.1888, -0.1338, 126.2, 357, 4, "1"},
      {63, "Promethium", "Pm", 145, 3000, 0, 0, 0, 0, 0, 0, 0, "N/A"},
      {64, "Protoactinium", "Pa", 231, 4027, 0, 0, 0, 0, 0, 0, 0, "N/A"},
      {77, "Strontium", "Sr", 87.62f, 1384, 3, 20866.2773, 8.0822, -0.1352, 847, 138.42, 1, "1"},
      {80, "Technetium", "Tc", 98, 4265, 0, 26.085, 236830, 5941.04, 2400, 4400, 0, "2"},
      {95, "Zirconium", "Zr", 91.22f, 4409, 0, 9.122, 28774, 201.25, 1701.85, 4409, 2, "1,2"},
  };
  for (const Row& row : rows) {
    const ElementRecord& e = Element(row.number);
    // Labels any failure in this iteration with the element name.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(e.name, row.name);
    EXPECT_EQ(e.symbol, row.symbol);
    EXPECT_EQ(e.atomicWeight, row.atomicWeight);
    EXPECT_EQ(e.boilingPoint, row.boilingPoint);
    EXPECT_EQ(e.form, row.form);
    EXPECT_EQ(e.a, row.a);
    EXPECT_EQ(e.b, row.b);
    EXPECT_EQ(e.c, row.c);
    EXPECT_EQ(e.minimum, row.minimum);
    EXPECT_EQ(e.maximum, row.maximum);
    EXPECT_EQ(e.compoundCount, row.compounds);
    EXPECT_EQ(e.source, row.source);
  }
  // Single-precision storage: 333.85 reads back as the nearest float.
  EXPECT_NE(static_cast<double>(Element(6).boilingPoint), 333.85);
}

// Compound form is stored as a double, so the rows hold it as double and compare it exactly.
TEST(Table, CompoundSpotRows) {
  struct Row {
    int element, number;
    const char* name;
    const char* formula;
    double form, a, b, c, minimum, maximum, weight, boilingPoint;
    const char* source;
  };
  // The second field is the one-based compound number within its element, e.g. {46, 2} is
  // Mercury's second compound.
  const Row rows[] = {
      {1, 1, "Aluminum Bromide", "AlBr3", 3, 2210, 6.52, -0.0559, 81.3, 256.3, 266.71, 256.3, "1"},
      {10, 1, "Boron Trichloride", "BCl3", 1, 6.1881, 756.89, 214, 100, 1000, 117.17, 12.7, "1"},
      {38, 1, "Ferric Chloride", "FeCl3", 3, 243529000000000, 8.2956, -0.139, 194, 319, 162.21, 319, "1"},
      {46, 2, "Mecuric Chloride", "HgCl2", 2, 0, 61.02, 8.406, 275, 309, 271.5, 304, "1"},
      {52, 1, "Niobium Chloride", "NbCl5", 3, 27250.9023, 7.8648, -0.1282, 770, 1050, 129.84, 1050, "1"},
      {69, 1, "Rubidium Bromide", "RbBr", 2, 0, 165, 8.223, 1050, 1365, 165.38, 1352, ""},
      {75, 2, "Silver Iodide", "AgI", 3, 12954.1367, 8.0758, -0.1232, 820, 1506, 234.77, 1506, ""},
      {76, 6, "Sodium Iodide", "NaI", 2, 0, 165.1, 8.371, 1063, 1307, 149.89, 1304, ""},
      {86, 1, "Stannic (Tin) Chloride", "SnCl4", 2, 0, 46.74, 9.824, -52, -38, 260.5, 113, ""},
      {94, 2, "Zinc Floride", "ZnF2", 3, 1623.6563, 7.6572, -0.0382, 970, 1497, 103.37, 1497, ""},
      {95, 2, "Zirconium Iodide", "ZrI4", 3, 2002886.25, 7.3119, -0.0725, 264, 431, 598.84, 431, ""},
  };
  for (const Row& row : rows) {
    const CompoundRecord& k = Compound(row.element, row.number);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(k.name, row.name);
    EXPECT_EQ(k.formula, row.formula);
    EXPECT_EQ(k.form, row.form);
    EXPECT_EQ(k.a, row.a);
    EXPECT_EQ(k.b, row.b);
    EXPECT_EQ(k.c, row.c);
    EXPECT_EQ(k.minimum, row.minimum);
    EXPECT_EQ(k.maximum, row.maximum);
    EXPECT_EQ(k.molecularWeight, row.weight);
    EXPECT_EQ(k.boilingPoint, row.boilingPoint);
    EXPECT_EQ(k.source, row.source);
  }
}

TEST(Table, SourceCodesOfCompoundsEndAtRubidium) {
  for (int n = 0; n < ElementCount(); ++n) {
    // Comparing two booleans checks both ways: compounds of elements 69 and above must have an
    // empty code, and all earlier ones must have a code.
    for (int k = 1; k <= CompoundCount(n); ++k) EXPECT_EQ(Compound(n, k).source.empty(), n >= 69) << n << ' ' << k;
  }
}

TEST(Table, OutOfRangeReadsGiveEmptyRecords) {
  // Aluminum has 4 compounds, so k = 5, 10 and 11 lie past its entries; k = 0 and -1 lie before
  // them. Element 96 equals ElementCount, one past the last element.
  for (const auto& [n, k] : {std::pair{1, 0}, {1, 5}, {1, 10}, {1, -1}, {1, 11}, {96, 1}, {120, 0}, {-1, 1}}) {
    const CompoundRecord& empty = Compound(n, k);
    EXPECT_TRUE(empty.name.empty() && empty.formula.empty() && empty.source.empty()) << n << ' ' << k;
    EXPECT_EQ(empty.form, 0);
    EXPECT_EQ(empty.a + empty.b + empty.c + empty.boilingPoint + empty.molecularWeight, 0);
  }
  EXPECT_TRUE(Element(96).name.empty());
  EXPECT_TRUE(Element(-1).name.empty());
  // Out-of-range elements report no compounds, so loops bounded by CompoundCount do nothing for
  // them.
  EXPECT_EQ(CompoundCount(120), 0);
}

TEST(Table, SourceTexts) {
  EXPECT_EQ(SourceText("1"), "Data");
  EXPECT_EQ(SourceText("2"), "Estimates");
  EXPECT_EQ(SourceText("1,2"), "Data & Estimates");
  // Codes with no text, such as "N/A" and "", give an empty result.
  EXPECT_FALSE(SourceText("N/A"));
  EXPECT_FALSE(SourceText(""));
}

TEST(Table, LookupByName) {
  // Lookup ignores letter case and needs the full stored name, including any part in parentheses.
  EXPECT_EQ(FindElement("aluminum"), 1);
  EXPECT_EQ(FindElement("NIOBIUM (COLUMBIUM)"), 52);
  EXPECT_FALSE(FindElement("Unobtainium"));
  // Compound lookup searches only the given element's compounds and matches either the name or the
  // formula, so "NaCl" is not found under element 61.
  EXPECT_EQ(FindCompound(61, "potassium iodide"), 5);
  EXPECT_EQ(FindCompound(61, "kcl"), 2);
  EXPECT_FALSE(FindCompound(61, "NaCl"));
}

}  // namespace
}  // namespace tensa::model
