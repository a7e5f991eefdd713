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

TEST(SteamReport, WorkedPointInEnglishUnitsMatchesTheReference) {
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kEnglish}).point.results;
  EXPECT_EQ(Report(results, kEnglish), ReadFile(STEAM_TESTS_DIR "/report_10atm_btu.txt"));
}

TEST(SteamReport, MetricUnitsConvertOnPaper) {
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kMetricKj}).point.results;
  const std::vector<std::string> kj = Lines(Report(results, kMetricKj));
  ASSERT_EQ(kj.size(), 36U);  // 35 printed lines and the end of the page
  EXPECT_EQ(kj[4], "STEAM TEMPERATURE IS:                  315.6     (Deg C)");
  EXPECT_EQ(kj[6], "FEEDWATER TEMPERATURE IS               93.3      (Deg C)");
  EXPECT_EQ(kj[11], "THE STEAM ENTHALPY IS:                 3,084.4   (Kjoules/kg)");
  EXPECT_EQ(kj[12], "PRODUCT STEAM HAS                      135.1     (Deg C of Superheat)");
  EXPECT_EQ(kj[14], "SATURATED STEAM TEMPERATURE:           180.4     (Deg C)");
  EXPECT_EQ(kj[18], "SATURATED LIQUID SPECIFIC VOLUME IS:   0.001128  (m3/kg)");
  EXPECT_EQ(kj[25], "SATURATED LIQUID ENTROPY IS:           2.141     (Kjoules/kg K)");

  const std::vector<std::string> kcal = Lines(Report(results, kMetricKcal));
  EXPECT_EQ(kcal[11], "THE STEAM ENTHALPY IS:                 737.2     (Kcal/kg)");
  EXPECT_EQ(kcal[25], "SATURATED LIQUID ENTROPY IS:           0.512     (Kcal/kg K)");
}

TEST(SteamReport, ChangingUnitsAfterTheCalculationKeepsHeldTemperatures) {
  // Calculated in English units and printed in kcal: the superheat and the
  // saturation temperature are printed as held, in deg F, under the new unit text.
  const SteamResults results = CalculateSteamProperties({600, 200, 10, kEnglish}).point.results;
  const std::vector<std::string> lines = Lines(Report(results, kMetricKcal));
  EXPECT_EQ(lines[4], "STEAM TEMPERATURE IS:                  315.6     (Deg C)");
  EXPECT_EQ(lines[12], "PRODUCT STEAM HAS                      243.2     (Deg C of Superheat)");
  EXPECT_EQ(lines[14], "SATURATED STEAM TEMPERATURE:           356.8     (Deg C)");
}

TEST(SteamReport, BeforeAnyCalculationAndLargePressures) {
  SteamResults results{};
  std::vector<std::string> lines = Lines(Report(results, kMetricKcal));
  EXPECT_EQ(lines[4], "STEAM TEMPERATURE IS:                  -17.8     (Deg C)");
  // A zero shows only what its pattern forces: the point, or "0." under a '0' placeholder.
  EXPECT_EQ(lines[5], "STEAM PRESSURE IS                      .         (atmospheres)");
  EXPECT_EQ(lines[6], "FEEDWATER TEMPERATURE IS               -17.8     (Deg C)");
  EXPECT_EQ(lines[9], "THE FEEDWATER ENTHALPY IS:             .         (Kcal/kg)");
  EXPECT_EQ(lines[18], "SATURATED LIQUID SPECIFIC VOLUME IS:   0.        (m3/kg)");
  EXPECT_EQ(lines[25], "SATURATED LIQUID ENTROPY IS:           0.        (Kcal/kg K)");
  EXPECT_EQ(lines[27], "SATURATED VAPOR ENTROPY IS:            .         (Kcal/kg K)");

  results[kSteamPressure] = 1234.5F;
  lines = Lines(Report(results, kEnglish));
  EXPECT_EQ(lines[5], "STEAM PRESSURE IS                      1,234.5   (atmospheres)");
}

}  // namespace
}  // namespace steam
