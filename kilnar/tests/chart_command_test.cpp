#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "common/testing/built_program_test.h"

namespace {

const QString kExamples = QStringLiteral(KILNAR_SOURCE_DIR "/../examples/");

// `kilnar plot` run as a user runs it, the picture read back from the file.
class PlotCommand : public common::testing::BuiltProgramTest {
 protected:
  PlotCommand() : BuiltProgramTest(QStringLiteral(KILNAR_BINARY)) {}

  int Plot(const QString& arguments) const { return Run("plot " + arguments).status; }

  static quint32 BigEndian(const QByteArray& bytes, int at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  }
};

TEST_F(PlotCommand, WritesAPngOfTheWorkedSample) {
  const QString picture = Path("chart.png");
  ASSERT_EQ(Plot(QStringLiteral("'%1worked_sample.IN' --out '%2'").arg(kExamples, picture)), 0)
      << Read(Path("err")).toStdString();
  const QByteArray png = Read(picture);
  ASSERT_GT(png.size(), 24);
  EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  // 960 by 640 drawn at twice the resolution.
  EXPECT_EQ(BigEndian(png, 16), 1920u);
  EXPECT_EQ(BigEndian(png, 20), 1280u);
  // Curves, points, axes and legend compress far less than an empty page.
  EXPECT_GT(png.size(), 40000);
  EXPECT_TRUE(Read(Path("out")).isEmpty());
}

TEST_F(PlotCommand, WritesAnSvgWithTheAxisTitlesAndLegend) {
  const QString picture = Path("chart.SVG");
  ASSERT_EQ(Plot(QStringLiteral("'%1worked_sample.IN' --viscosity 1000 --out '%2'").arg(kExamples, picture)), 0)
      << Read(Path("err")).toStdString();
  const QByteArray svg = Read(picture);
  EXPECT_TRUE(svg.contains("<svg"));
  for (const char* text : {"Temperature (Deg F)", "Viscosity (poise)", "Table values", "Below Tcv (uncertain)",
                           "Tcv 2,303 Deg F", "Entered: 1,000 poise at"}) {
    EXPECT_TRUE(svg.contains(text)) << text;
  }
}

TEST_F(PlotCommand, RefusesBadArgumentsAndWritesNothing) {
  const QString picture = Path("chart.png");
  const QString sample = kExamples + QStringLiteral("worked_sample.IN");
  const QString cases[] = {
      QStringLiteral("'%1'").arg(sample),                                   // no --out
      QStringLiteral("'%1' --out '%2'").arg(sample, Path("chart.jpg")),     // not a picture format
      QStringLiteral("'%1' --out '%2'").arg(Path("missing.IN"), picture),   // unreadable data file
      QStringLiteral("'%1' --viscosity abc --out '%2'").arg(sample, picture),  // bad entry
      QStringLiteral("--out '%1'").arg(picture),                            // no data file
      QStringLiteral("'%1' --out '%2'").arg(sample, Path("no/such/dir/chart.png")),
  };
  for (const QString& arguments : cases) {
    EXPECT_EQ(Plot(arguments), 2) << arguments.toStdString();
    const QByteArray err = Read(Path("err"));
    EXPECT_TRUE(err.startsWith("kilnar: ")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_FALSE(QFile::exists(picture)) << arguments.toStdString();
    EXPECT_FALSE(QFile::exists(Path("chart.jpg")));
  }
}

}  // namespace
