#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "common/runtime/format.h"
#include "common/testing/built_program_test.h"

namespace {

const QString kExamples = QStringLiteral(KILNAR_SOURCE_DIR "/../examples/");

using Outcome = common::testing::CommandOutcome;

// Runs the built program with the arguments (already quoted for the shell),
// beside a malformed data file (bad.IN).
class CommandLine : public common::testing::BuiltProgramTest {
 protected:
  CommandLine() : BuiltProgramTest(QStringLiteral(KILNAR_BINARY)) {}

  void SetUp() override {
    BuiltProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QFile bad(Path("bad.IN"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("1\r\n50\r\n25\r\n5\r\nlots\r\n");
  }

  Outcome Kilnar(const QString& arguments) const { return Run(arguments); }
};

TEST_F(CommandLine, CalcJsonHoldsEveryResultUnderItsName) {
  const Outcome run = Kilnar(QStringLiteral("calc '%1worked_sample.IN' --json").arg(kExamples));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty());
  EXPECT_FALSE(run.out.contains("nan"));
  EXPECT_FALSE(run.out.contains("inf"));
  const QJsonObject json = QJsonDocument::fromJson(run.out).object();
  ASSERT_FALSE(json.isEmpty());

  struct Shown {
    const char* key;
    int index;
    const char* pattern;
    const char* text;
  };
  const Shown shown[] = {
      {"SilicaPercentage", -1, "##0.#", "73.5"}, {"TcvFInt", -1, "##,##0.", "2,303."},
      {"Viscosity2600", -1, "##,##0.", "256."},  {"WrFusionA", 0, "##,##0.0", "2,234.6"},
      {"WrFusionB", 3, "##,##0.0", "2,592.7"},   {"ViscosityTable", 1, "##,###.#", "256."},
  };
  for (const Shown& s : shown) {
    const QJsonValue value = s.index < 0 ? json[s.key] : json[s.key].toArray()[s.index];
    EXPECT_EQ(common::Format(value.toDouble(), s.pattern), s.text) << s.key;
  }
  const QJsonArray seggaini = json["SeggainiResult"].toArray();
  ASSERT_EQ(seggaini.size(), 2);
  EXPECT_EQ(common::Format(seggaini[0].toArray()[0].toDouble(), "#,##0.#"), "1,196.9");
  EXPECT_EQ(common::Format(seggaini[1].toArray()[4].toDouble(), "#,##0.#"), "1,251.9");

  const std::pair<const char*, int> sizes[] = {{"InputNorm", 11}, {"MolPctAsFe2O3", 11}, {"ProximateNorm", 4},
                                               {"ViscosityTable", 8}, {"WrDisplayB", 4}, {"SeggainiTerms", 50}};
  for (const auto& [key, size] : sizes) EXPECT_EQ(json[key].toArray().size(), size) << key;
  for (const char* key : {"HeatContentBtu", "SulfurDry", "UnitSystem", "AnalysisType"}) {
    EXPECT_TRUE(json[key].isDouble()) << key;
  }
  EXPECT_TRUE(json["SO2Emission"].isNull());  // no heat content in the sample
}

TEST_F(CommandLine, CalcSummaryAndEntryOptions) {
  const Outcome summary = Kilnar(QStringLiteral("calc '%1worked_sample.IN'").arg(kExamples));
  ASSERT_EQ(summary.status, 0);
  EXPECT_TRUE(summary.out.contains("\nSilicaPercentage      73.52941  %\n"));
  EXPECT_TRUE(summary.out.contains("\nSO2Emission           not available  lb/MMBtu\n"));

  // As typed in the windows of a metric sample: 0 becomes 1, the heat
  // capacity temperature is held in deg F.
  const Outcome run = Kilnar(QStringLiteral("calc '%1mol_percent_metric.IN' --json --viscosity 0 --viscosity-temp 1200 "
                                        "--heat-capacity-temp 1000 --surface-tension-temp 0")
                             .arg(kExamples));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out).object();
  EXPECT_EQ(json["EnteredViscosity"].toDouble(), 1);
  EXPECT_EQ(json["EnteredTemperature"].toDouble(), 1200);
  EXPECT_EQ(json["HeatCapacityTemp"].toDouble(), 1832);
  EXPECT_EQ(json["SurfaceTensionTemp"].toDouble(), 1);
  EXPECT_TRUE(json["TempAtViscosity"].isDouble());
}

TEST_F(CommandLine, ErrorsGiveStatusTwoAndOneLine) {
  struct Case {
    QString arguments;
    const char* message;
  };
  const Case cases[] = {
      {QStringLiteral("calc"), "exactly one data file"},
      {QStringLiteral("calc '%1'").arg(Path("bad.IN")), "bad.IN, line 5: 'lots' is not a number"},
      {QStringLiteral("calc '%1'").arg(Path("none.IN")), "none.IN"},
      {QStringLiteral("calc '%1worked_sample.IN' --viscosity abc").arg(kExamples), "--viscosity 'abc'"},
      {QStringLiteral("calc '%1worked_sample.IN' --bogus").arg(kExamples), "bogus"},
      {QStringLiteral("batch"), "at least one data file"},
  };
  for (const Case& c : cases) {
    const Outcome run = Kilnar(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << c.arguments.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << c.arguments.toStdString();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
}

TEST_F(CommandLine, BatchGoesOnPastABadFile) {
  const Outcome run = Kilnar(QStringLiteral("batch --csv '%1worked_sample.IN' '%2' '%1element_weight.IN'")
                             .arg(kExamples, Path("bad.IN")));
  EXPECT_EQ(run.status, 1);
  const QList<QByteArray> rows = run.out.trimmed().split('\n');
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].startsWith("file,AshSourceName,SilicaPercentage,TcvF,Viscosity2600,BaseAcidRatio,"));
  EXPECT_TRUE(rows[1].contains("worked_sample.IN,Coal,73.52941,"));
  EXPECT_TRUE(rows[2].contains("element_weight.IN,Coal,"));
  EXPECT_EQ(rows[1].count(','), rows[0].count(','));
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.err.contains("bad.IN, line 5"));

  const Outcome table = Kilnar(QStringLiteral("batch '%1worked_sample.IN'").arg(kExamples));
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.out.count('\n'), 2);
  EXPECT_TRUE(table.out.contains("\tCoal\t73.52941\t"));
}

// Files are shared out among the cores in chunks: the rows and the messages
// keep the order of the files across the chunks.
TEST_F(CommandLine, BatchKeepsTheOrderOfManyFiles) {
  QFile sample(kExamples + QStringLiteral("worked_sample.IN"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray good = sample.readAll();
  const QByteArray bad = "1\r\n50\r\n25\r\n5\r\nlots\r\n";
  QString arguments = QStringLiteral("batch --csv");
  QStringList goodFiles;
  QStringList badFiles;
  for (int i = 0; i < 300; ++i) {
    const QString path = Path(QStringLiteral("f%1.IN").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData());
    const bool isBad = i == 3 || i == 64 || i == 250;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(isBad ? bad : good);
    (isBad ? badFiles : goodFiles) << path;
    arguments += QStringLiteral(" '%1'").arg(path);
  }
  const Outcome run = Kilnar(arguments);
  EXPECT_EQ(run.status, 1);
  const QList<QByteArray> rows = run.out.trimmed().split('\n');
  ASSERT_EQ(rows.size(), 1 + goodFiles.size());
  for (qsizetype i = 0; i < goodFiles.size(); ++i) {
    EXPECT_TRUE(rows[i + 1].startsWith((goodFiles[i] + ',').toUtf8())) << i << ": " << rows[i + 1].constData();
  }
  const QList<QByteArray> errors = run.err.trimmed().split('\n');
  ASSERT_EQ(errors.size(), badFiles.size()) << run.err.constData();
  for (qsizetype i = 0; i < badFiles.size(); ++i) {
    EXPECT_TRUE(errors[i].contains((badFiles[i] + QStringLiteral(", line 5")).toUtf8())) << errors[i].constData();
  }
}

}  // namespace
