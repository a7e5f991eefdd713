#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kilnar/model/window_display.h"

namespace kilnar::model {
namespace {

AshState Metric() {
  AshState s;
  s.UnitSystem = kMetricUnits;
  s.UnitName = "Deg C";
  return s;
}

AshState English() {
  AshState s;
  s.UnitSystem = kEnglishUnits;
  s.UnitName = "Deg F";
  return s;
}

// Held results that give a Ca/P mol ratio of `ratio` in the Reid/Cohen/Varkel
// window (OxideWtPct holds fractions after a calculation).
AshState WithCalciumPhosphorusRatio(double ratio) {
  AshState s = English();
  s.OxideWtPct[kCaO] = 0.05f;
  s.OxideWtPct[kP2O5] = static_cast<float>(0.05f * (141.96 / 56.08) / ratio);
  return s;
}

std::string Joined(const std::array<std::string, 8>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += ' ';
    joined += text;
  }
  return joined;
}

std::string RatioAndNote(const AshState& s) {
  const ReidDisplay d = DisplayVarkel(s);
  return d.calciumPhosphorusRatio + (d.limeNoteVisible ? " | lime note" : " | no note");
}

// Each case: held results, and the text a window shows for them.
struct Case {
  const char* what;
  AshState state;
  std::function<std::string(const AshState&)> shown;
  std::string expected;
};

AshState With(AshState s, const std::function<void(AshState&)>& set) {
  set(s);
  return s;
}

TEST(WindowDisplay, HeldResultsShowAsTheWindowsWriteThem) {
  const Case cases[] = {
      // Reid/Cohen and Reid/Cohen/Varkel.
      {"metric Tcv", With(Metric(), [](AshState& s) { s.TcvFInt = 2345; }),
       [](const AshState& s) { return DisplayReid(s).tcv; }, "1,285."},
      {"English Tcv", With(English(), [](AshState& s) { s.TcvFInt = 2345; }),
       [](const AshState& s) { return DisplayReid(s).tcv; }, "2,345."},
      {"SO2 left exactly 100", With(English(), [](AshState& s) { s.SO2RemainingPct = 100; }),
       [](const AshState& s) { return DisplayReid(s).captureSentence; }, kCaptureSentence},
      {"SO2 left above 100", With(English(), [](AshState& s) { s.SO2RemainingPct = 100.1f; }),
       [](const AshState& s) { return DisplayReid(s).captureSentence; }, kNoCaptureSentence},
      {"Varkel keeps the capture sentence", With(English(), [](AshState& s) { s.SO2RemainingPct = 120; }),
       [](const AshState& s) { return DisplayVarkel(s).captureSentence; }, kCaptureSentence},
      {"metric SO2 emission in kg per million kcal", With(Metric(), [](AshState& s) { s.SO2Emission = 3.6f; }),
       [](const AshState& s) { return DisplayReid(s).so2Emission + " " + DisplayReid(s).so2Caption; },
       "2. SO2 Emission (Kg/MMKcal)"},
      {"metric table temperatures are truncated", Metric(),
       [](const AshState& s) { return Joined(DisplayReid(s).tableTemperatures); },
       "1482 1426 1371 1315 1260 1204 1148 1093"},
      {"English table temperatures", English(),
       [](const AshState& s) { return Joined(DisplayReid(s).tableTemperatures); },
       "2700 2600 2500 2400 2300 2200 2100 2000"},
      {"no entered viscosity asks for one", English(),
       [](const AshState& s) { return DisplayReid(s).tempAtViscosity; }, "Enter Viscosity-->"},
      {"reference viscosity undefined by the Varkel guard",
       With(English(), [](AshState& s) { s.Viscosity2600 = 256; }),
       [](const AshState& s) { return DisplayReid(s).viscosity2600; }, "Undefined"},
      {"Ca/P 1.4996 rounds to 1.50 and reads back as 1.5", WithCalciumPhosphorusRatio(1.4996), RatioAndNote,
       "1.50 | no note"},
      {"Ca/P below 1.5", WithCalciumPhosphorusRatio(1.2), RatioAndNote, "1.20 | lime note"},
      {"no P2O5", English(), RatioAndNote, "N/A | lime note"},
      // Weingartner/Rhodes.
      {"viscosity term 2", With(English(), [](AshState& s) { s.ViscosityTerm = 2; }),
       [](const AshState& s) { return DisplayWeingartner(s, true).viscosity; }, "73.3023154285581"},
      {"viscosity term 0 asks for a temperature", English(),
       [](const AshState& s) { return DisplayWeingartner(s, true).viscosity; }, "<-- Enter Temp."},
      // A negative term (the entered temperature lies below the correlation's
      // range, as 1 deg F does) has no real power: no viscosity, no failure.
      {"negative viscosity term asks for a temperature", With(English(), [](AshState& s) { s.ViscosityTerm = -3; }),
       [](const AshState& s) { return DisplayWeingartner(s, true).viscosity; }, "<-- Enter Temp."},
      {"Varkel Tcv 0 in metric units", Metric(),
       [](const AshState& s) { return DisplayWeingartner(s, true).tcv; }, "Undefined"},
      {"Varkel Tcv in English units", With(English(), [](AshState& s) { s.VarkelTcv = 1000; }),
       [](const AshState& s) { return DisplayWeingartner(s, true).tcv; }, "1,832.0"},
      // The correlation works in deg C: an English entry (deg F) is converted
      // to deg C, (1400 - 32) / 1.8 = 760, not taken as deg C and raised.
      {"surface tension at 1400 deg F",
       With(English(), [](AshState& s) { s.SurfaceTensionRef = 400, s.SurfaceTensionTemp = 1400; }),
       [](const AshState& s) { return DisplayWeingartner(s, true).surfaceTension; }, "387.1"},
      {"surface tension at 1400 deg C",
       With(Metric(), [](AshState& s) { s.SurfaceTensionRef = 400, s.SurfaceTensionTemp = 1400; }),
       [](const AshState& s) { return DisplayWeingartner(s, true).surfaceTension; }, "376.2"},
      {"no heat capacity asks for a temperature", English(),
       [](const AshState& s) {
         const WeingartnerDisplay d = DisplayWeingartner(s, true);
         return d.heatCapacity + (d.clearHeatCapacityTemp ? "| cleared" : "| kept");
       },
       "<-- Enter Temp. | cleared"},
      // Seggaini.
      {"Seggaini 1200 deg C in English units", With(English(), [](AshState& s) { s.SeggainiResult[0][0] = 1200; }),
       [](const AshState& s) { return DisplaySeggaini(s).coalBiomass[0] + DisplaySeggaini(s).unit; },
       "2,192. Degrees F"},
      {"Seggaini metric shows the held value",
       With(Metric(), [](AshState& s) { s.SeggainiResult[1][4] = 1251.94f; }),
       [](const AshState& s) { return DisplaySeggaini(s).coalOnly[4] + DisplaySeggaini(s).unit; },
       "1,251.9 Degrees C"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown(c.state), c.expected) << c.what;
}

TEST(WindowDisplay, AnalysisTotalsAddTheShownValues) {
  AshState s = English();
  s.InputNorm[kSiO2] = 60;
  s.InputNorm[kAl2O3] = 40;
  s.OxideWtPct5[kSiO2] = 60;
  std::array<std::string, 11> typed{};
  typed[0] = "12.34567";
  typed[1] = "0.00004";  // shown as 0.0000, so it adds nothing
  const AnalysisDisplay d = DisplayAnalysis(s, 1, typed);
  EXPECT_EQ(d.asReceived[0], "12.3457");
  EXPECT_EQ(d.asReceived[1], "0.0000");
  EXPECT_EQ(d.asReceived[2], "0.0000");
  EXPECT_EQ(d.asReceivedTotal, "12.3457");
  // Percent bases are shown as they are held; the total is that of InputNorm.
  EXPECT_EQ(d.normalised[0], "60.0000");
  EXPECT_EQ(d.normalisedTotal, "100.0000");
}

TEST(WindowDisplay, RunningTotalIsTheShortestDoubleSum) {
  EXPECT_EQ(RunningTotalText(std::array<std::string, 2>{"0.1", "0.2"}), "0.3");
  EXPECT_EQ(RunningTotalText(std::array<std::string, 3>{"50", "abc", "25"}), "75");
  EXPECT_EQ(RunningTotalText(std::array<std::string, 2>{"", ""}), "0");
}

}  // namespace
}  // namespace kilnar::model
