#pragma once
// Record layouts of the built-in element and compound table.

#include <cstdint>
#include <string_view>

namespace tensa::model {

// One chemical element. Atomic weight and boiling point are held in single
// precision, the coefficients and the range in double.
struct ElementRecord {
  std::string_view name;
  std::string_view symbol;
  float atomicWeight = 0;
  float boilingPoint = 0;  // deg C; 0 means no boiling point is known
  std::int16_t form = 0;   // equation form code: 0 (Antoine), 3, 4 or 5
  double a = 0, b = 0, c = 0;
  double minimum = 0, maximum = 0;  // deg C, range in which the equation applies
  std::int16_t compoundCount = 0;
  std::string_view source;  // "1", "2", "1,2" or "N/A"
};

// One compound of an element; every number in double precision.
struct CompoundRecord {
  std::string_view name;
  std::string_view formula;
  double form = 0;  // 1.0, 2.0 or 3.0; an empty record holds 0
  double a = 0, b = 0, c = 0;
  double minimum = 0, maximum = 0;
  double molecularWeight = 0;
  double boilingPoint = 0;
  std::string_view source;  // "1" or empty
};

// A compound row of the table with the element it belongs to and its number
// (1 to 10) within that element.
struct CompoundEntry {
  std::int16_t element = 0;
  std::int16_t number = 0;
  CompoundRecord record;
};

}  // namespace tensa::model
