// Runs the built program's calc command and checks its output and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome Calc(const std::string& arguments) {
  const std::string errPath = ::testing::TempDir() + "enthalpy_calc_stderr.txt";
  const std::string command = std::string(ENTHALPY_PROGRAM) + " calc " + arguments + " 2>" + errPath;
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(std::string(ENTHALPY_TESTS_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The report files are the same ones the window's printing is checked against.
TEST(CalcCommand, PrintsTheReportAsTheWindowWould) {
  const Outcome flue = Calc("--upper 1200 --lower 150 --latent --compound h2o O2=8 N2=70 CO2=12 H2O=10");
  EXPECT_EQ(flue.status, 0) << flue.err;
  EXPECT_EQ(flue.out, ReadFile("flue_gas_report.txt"));

  const Outcome empty = Calc("--upper 1000 --units english");
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, ReadFile("empty_english_report.txt"));
}

TEST(CalcCommand, JsonHoldsTheHeldValues) {
  const Outcome run = Calc("--upper 1000 --compound N2 --json n2=1");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* field : {"\"EnthalpyLower\": -105.13049,", "\"EnthalpyUpper\": 7365.3696,",
                            "\"EnthalpyCompound\": 7365.3696,", "\"gain\": 7470.5,", "\"LatentHeat\": 0,",
                            "\"TotalMols\": 1,", "\"meanCpCompound\": 7.4813304,", "\"meanCpMixture\": 7.4813304"}) {
    EXPECT_NE(run.out.find(field), std::string::npos) << field << "\n" << run.out;
  }
  EXPECT_NE(run.out.find("\"molPercent\": [\n    0,\n    0,\n    100,"), std::string::npos) << run.out;

  // Nothing computed gives null: no mixture, and no amount of the compound of interest.
  const Outcome empty = Calc("--upper 1000 --json");
  EXPECT_NE(empty.out.find("\"meanCpMixture\": null"), std::string::npos) << empty.out;
  EXPECT_NE(empty.out.find("\"meanCpCompound\": null"), std::string::npos) << empty.out;
  EXPECT_NE(empty.out.find("\"molPercent\": [\n    null,"), std::string::npos) << empty.out;
}

TEST(CalcCommand, BadInputIsAUsageError) {
  const char* const cases[] = {
      "N2=1",                        // no upper temperature
      "--upper abc N2=1",            // not a temperature
      "--upper 1e39 N2=1",           // too large for single precision
      "--upper 100 --lower x",       // bad lower temperature
      "--upper 100 Xe=1",            // unknown gas
      "--upper 100 N2=lots",         // bad amount
      "--upper 100 N2",              // no amount
      "--upper 100 N2=1 n2=2",       // the same gas twice
      "--upper 100 --units kelvin",  // unknown unit system
      "--upper 100 --compound Ar",   // unknown compound
      "--upper 100 --bogus",         // unknown option
  };
  for (const char* arguments : cases) {
    const Outcome run = Calc(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.out.empty()) << arguments;
    ASSERT_FALSE(run.err.empty()) << arguments;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  }
}

TEST(CalcCommand, ReadsNegativeTemperaturesAndSeparatedAmounts) {
  const Outcome run = Calc("--upper=-40 --lower -100 --units English --json CH4=1,000");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"TotalMols\": 1000,"), std::string::npos) << run.out;
}

}  // namespace
