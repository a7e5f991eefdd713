// The command-line calculation: the window's rows, total and shares as text or JSON.

#include <gtest/gtest.h>

#include "massel/app/calc_command.h"

namespace massel {
namespace {

TEST(CalcCommand, WritesRowsTotalAndSharesAsJson) {
  const CalcOutput output = RunCalc("H2O", /*json=*/true);
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.text, R"({
  "rows": [
    {
      "name": "Hydrogen",
      "count": "2",
      "contribution": "2.0160",
      "share": "11.1901"
    },
    {
      "name": "Oxygen",
      "count": "1",
      "contribution": "16.0000",
      "share": "88.8099"
    }
  ],
  "total": 18.016,
  "totalText": "18.0160"
}
)");
}

TEST(CalcCommand, WritesATable) {
  const CalcOutput output = RunCalc("NaCl", /*json=*/false);
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.text,
            "Element         No.   Contribution   Weight %\n"
            "Sodium            1        22.9900    39.3361\n"
            "Chlorine          1        35.4550    60.6639\n"
            "Molecular Weight 58.4450\n");
}

TEST(CalcCommand, RefusesWhatTheWindowRefuses) {
  for (const char* formula : {"", "Xe2Q", "CHONSPKVW"}) {
    const CalcOutput output = RunCalc(formula, true);
    EXPECT_EQ(output.status, 2) << formula;
    EXPECT_TRUE(output.text.empty()) << formula;
    EXPECT_FALSE(output.error.empty()) << formula;
    EXPECT_EQ(output.error.find('\n'), std::string::npos) << formula;
  }
}

}  // namespace
}  // namespace massel
