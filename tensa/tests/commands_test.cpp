// The command line: `tensa list` and `tensa calc` as text and JSON.

#include <gtest/gtest.h>

#include <algorithm>

#include "tensa/app/commands.h"

namespace tensa::app {
namespace {

// The JSON must match exactly. The 0 deg C row is not flagged because RangeFlag skips zero, while
// 2056 lies outside the range.
TEST(CalcCommand, JsonHoldsTheRowsOfTheWindow) {
  const CommandOutput output = RunCommand({"calc", "aluminum", "--json", "2056", "1500", "0"});
  ASSERT_EQ(output.status, 0) << output.error.toStdString();
  EXPECT_EQ(output.text, R"({
  "name": "Aluminum",
  "symbol": "Al",
  "form": 3,
  "A": 123428.0781,
  "B": 8.5317,
  "C": -0.119,
  "rows": [
    {
      "celsius": 2056,
      "pressure": 758.4079778105486,
      "text": "758.41",
      "outOfRange": true
    },
    {
      "celsius": 1500,
      "pressure": 11.44722611367495,
      "text": "11.447",
      "outOfRange": false
    },
    {
      "celsius": 0,
      "pressure": 8.674383257767345e-27,
      "text": "8.674E-27",
      "outOfRange": false
    }
  ]
}
)");
}

// Each case runs "calc --json" plus its arguments and looks for a fragment of the output; an
// element may be named by index or by name, in any case.
TEST(CalcCommand, WorkedValues) {
  struct Case {
    QStringList arguments;
    const char* expected;  // a fragment of the JSON
  };
  const Case cases[] = {
      {{"0", "3198"}, R"("text": "759.41")"},                      // form 1
      {{"Boron", "3860"}, R"("text": "746.12")"},                  // form 4
      {{"11", "58.8"}, R"("text": "743.81")"},                     // form 5
      {{"1", "--temp-unit", "F", "212"}, R"("celsius": 100,)"},
      {{"1", "--temp-unit", "r", "671.67"}, R"("celsius": 99.81666,)"},
      {{"1", "--pressure-unit", "atm", "2056"}, R"("text": "0.998")"},
      {{"1", "--pressure-unit", "kgm2", "2056"}, R"("text": "1.031E+4")"},
      {{"76", "--compound", "2", "1100"}, R"("text": "29.628")"},  // compound form 2
      {{"76", "--compound", "nacl", "1100"}, R"("name": "Sodium Chloride")"},
      {{"11", "-40"}, R"("celsius": -40,)"},                        // a negative value is a temperature
      {{"63", "100"}, R"("pressure": null,)"},                      // no coefficients, no result
      {{"77", "900"}, R"("outOfRange": true)"},
      {{"10", "--compound", "1", "-214"}, R"("pressure": null,)"},  // T + C = 0
  };
  for (const Case& c : cases) {
    const CommandOutput output = RunCommand(QStringList{"calc", "--json"} + c.arguments);
    ASSERT_EQ(output.status, 0) << c.arguments.join(' ').toStdString() << ": " << output.error.toStdString();
    EXPECT_NE(output.text.find(c.expected), std::string::npos) << c.arguments.join(' ').toStdString() << "\n"
                                                                 << output.text;
  }
}

TEST(CalcCommand, TextTable) {
  const CommandOutput output = RunCommand({"calc", "Strontium", "900", "0"});
  ASSERT_EQ(output.status, 0);
  // The boiling point 1384 is formatted with "####.#" and shows as "1384."; only the 900 row is
  // outside the range.
  EXPECT_EQ(output.text,
            "Strontium (Sr)\n"
            "Tensa = A * exp[(ln(T) - B)^2)/C] \n"
            "A = 20866.277   B = 8.082   C = -.135\n"
            "The Atmospheric Boiling Point of the Element or Compound in Deg. C is: 1384.\n"
            "Temperature (Degrees C)     Vapor pressure (millimeters of mercury)\n"
            "900                         10.274          outside the applicable range\n"
            "0                           4.868E-16\n");
}

TEST(CalcCommand, RefusesBadInput) {
  // Covers missing or surplus arguments, unknown names and indexes, text that is not a number, a
  // value too large for a float, out-of-range compound numbers, and unknown units or options.
  const QStringList cases[] = {
      {"calc"},
      {"calc", "Unobtainium", "100"},
      {"calc", "96", "100"},
      {"calc", "1"},
      {"calc", "1", "1", "2", "3", "4", "5", "6"},
      {"calc", "1", "abc"},
      {"calc", "1", "12x"},
      {"calc", "1", "-"},
      {"calc", "1", "1e39"},
      {"calc", "1", "--compound", "0", "100"},
      {"calc", "1", "--compound", "5", "100"},
      {"calc", "0", "--compound", "1", "100"},
      {"calc", "1", "--temp-unit", "X", "100"},
      {"calc", "1", "--pressure-unit", "bar", "100"},
      {"calc", "1", "--bogus", "100"},
      {"list", "extra"},
  };
  for (const QStringList& arguments : cases) {
    const CommandOutput output = RunCommand(arguments);
    // A refusal writes nothing to standard output and a single line of error text.
    EXPECT_EQ(output.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(output.text.empty());
    EXPECT_FALSE(output.error.isEmpty()) << arguments.join(' ').toStdString();
    EXPECT_FALSE(output.error.contains('\n'));
  }
}

TEST(ListCommand, ElementsWithTheirCompoundsIndented) {
  const CommandOutput output = RunCommand({"list"});
  ASSERT_EQ(output.status, 0);
  // One line for each of the 96 elements and 78 compounds, with the compounds indented below their
  // element.
  EXPECT_EQ(std::count(output.text.begin(), output.text.end(), '\n'), 96 + 78);
  EXPECT_EQ(output.text.substr(0, 12), " 0  Actinium");
  EXPECT_NE(output.text.find("\n61  Potassium\n      1  Potassium Bromide (KBr)\n"), std::string::npos);
  EXPECT_NE(output.text.find("      2  Silver Iodide (AgI)\n"), std::string::npos);
}

}  // namespace
}  // namespace tensa::app
