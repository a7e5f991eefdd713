#pragma once
// `massel calc FORMULA [--json]`: the rows, total and shares of one formula as
// the main window shows them. Plain C++, so that the output is tested directly.

#include <string>
#include <string_view>

namespace massel {

struct CalcOutput {
  int status = 0;      // 0 success, 2 refused formula
  std::string text;    // stdout
  std::string error;   // one line for stderr when refused (without the program name)
};

CalcOutput RunCalc(std::string_view formula, bool json);

}  // namespace massel
