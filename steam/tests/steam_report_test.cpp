// The printed steam report, in its text rendering.
#include "steam/model/steam_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace steam {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Report(const SteamResults& results, int unitSystem) {
  return common::RenderText(SteamReportDocument(results, unitSystem));
}

struct ExpectedLine {
  std::size_t index;  // from 0
  const char* text;
};

void ExpectLines(const std::string& report, std::initializer_list<ExpectedLine> expected) {
  const std::vector<std::string> lines = Lines(report);
  ASSERT_EQ(lines.size(), 36U);  // 35 printed lines and the end of the page
  for (const ExpectedLine& line : expected) EXPECT_EQ(lines[line.index], line.text) << "line " << line.index + 1;
}

TEST(SteamReport, WorkedPointInEnglishUnitsMatchesTheReference) {
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kEnglish}).point.results;
  EXPECT_EQ(Report(results, kEnglish), ReadFile(STEAM_TESTS_DIR "/report_10atm_btu.txt"));
}

TEST(SteamReport, MetricUnitsConvertOnPaper) {
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kMetricKj}).point.results;
  ExpectLines(Report(results, kMetricKj), {
      {4, "STEAM TEMPERATURE IS:                  315.6     (Deg C)"},
      {6, "FEEDWATER TEMPERATURE IS               93.3      (Deg C)"},
      {11, "THE STEAM ENTHALPY IS:                 3,084.4   (Kjoules/kg)"},
      {12, "PRODUCT STEAM HAS                      135.1     (Deg C of Superheat)"},
      {14, "SATURATED STEAM TEMPERATURE:           180.4     (Deg C)"},
      {18, "SATURATED LIQUID SPECIFIC VOLUME IS:   0.001128  (m3/kg)"},
      {25, "SATURATED LIQUID ENTROPY IS:           2.141     (Kjoules/kg K)"},
  });
  ExpectLines(Report(results, kMetricKcal), {
      {11, "THE STEAM ENTHALPY IS:                 737.2     (Kcal/kg)"},
      {25, "SATURATED LIQUID ENTROPY IS:           0.512     (Kcal/kg K)"},
  });
}

TEST(SteamReport, ChangingUnitsAfterTheCalculationKeepsHeldTemperatures) {
  // Calculated in English units and printed in kcal: the superheat and the
  // saturation temperature are printed as held, in deg F, under the new unit text.
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kEnglish}).point.results;
  ExpectLines(Report(results, kMetricKcal), {
      {4, "STEAM TEMPERATURE IS:                  315.6     (Deg C)"},
      {12, "PRODUCT STEAM HAS                      243.2     (Deg C of Superheat)"},
      {14, "SATURATED STEAM TEMPERATURE:           356.8     (Deg C)"},
  });
}

TEST(SteamReport, BeforeAnyCalculationAndLargePressures) {
  SteamResults results{};
  // A zero shows only what its pattern forces: the point, or "0." under a '0' placeholder.
  ExpectLines(Report(results, kMetricKcal), {
      {4, "STEAM TEMPERATURE IS:                  -17.8     (Deg C)"},
      {5, "STEAM PRESSURE IS                      .         (atmospheres)"},
      {6, "FEEDWATER TEMPERATURE IS               -17.8     (Deg C)"},
      {9, "THE FEEDWATER ENTHALPY IS:             .         (Kcal/kg)"},
      {18, "SATURATED LIQUID SPECIFIC VOLUME IS:   0.        (m3/kg)"},
      {25, "SATURATED LIQUID ENTROPY IS:           0.        (Kcal/kg K)"},
      {27, "SATURATED VAPOR ENTROPY IS:            .         (Kcal/kg K)"},
  });
  results[kSteamPressure] = 1234.5F;
  ExpectLines(Report(results, kEnglish), {{5, "STEAM PRESSURE IS                      1,234.5   (atmospheres)"}});
}

}  // namespace
}  // namespace steam
