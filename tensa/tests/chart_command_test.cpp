/*
 * Runs the built program's plot command with a file path. It checks that valid arguments produce a
 * PNG or SVG with the expected labels, and that bad arguments exit with status 2, a single error
 * line and no picture written.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "common/testing/built_program_test.h"

namespace {

// `tensa plot` run as a user runs it, the picture read back from the file.
class PlotCommand : public common::testing::BuiltProgramTest {
 protected:
  PlotCommand() : BuiltProgramTest(QStringLiteral(TENSA_BINARY)) {}

  // Prefixes "plot " and returns only the exit status; any error text is read from the "err" file
  // afterwards.
  int Plot(const QString& arguments) const { return Run("plot " + arguments).status; }
};

TEST_F(PlotCommand, WritesPicturesInTheChosenUnits) {
  const QString png = Path("sodium.png");
  // The "--" ends option parsing so that -40 is read as a temperature and not as an option.
  ASSERT_EQ(Plot(QStringLiteral("Sodium --out '%1' 500 -- -40").arg(png)), 0) << Read(Path("err")).toStdString();
  const QByteArray picture = Read(png);
  // The eight-byte PNG signature.
  EXPECT_TRUE(picture.startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_GT(picture.size(), 40000);  // curve, shading, points, axes and legend

  const QString svg = Path("nacl.svg");
  // In atmospheres and Fahrenheit, the SVG must contain the unit names, the legend entries and the
  // boiling point converted to 2669.0 F.
  ASSERT_EQ(Plot(QStringLiteral("Sodium --compound NaCl --temp-unit F --pressure-unit atm --out '%1' 2000").arg(svg)), 0)
      << Read(Path("err")).toStdString();
  const QByteArray drawing = Read(svg);
  for (const char* text : {"Vapor Pressure of Sodium Chloride", "Temperature (Degrees F)",
                           "Vapor Pressure (atmospheres)", "Outside the applicable range", "Typed temperatures",
                           "Normal boiling point 2669.0 Degrees F"}) {
    EXPECT_TRUE(drawing.contains(text)) << text;
  }
}

TEST_F(PlotCommand, RefusesBadArgumentsAndWritesNothing) {
  const QString png = Path("chart.png");
  const QString cases[] = {
      QStringLiteral("Sodium"),                                         // no --out
      QStringLiteral("Sodium --out '%1'").arg(Path("chart.gif")),       // not a picture format
      QStringLiteral("Unobtainium --out '%1'").arg(png),                // unknown element
      QStringLiteral("Sodium --temp-unit X --out '%1'").arg(png),       // unknown unit
      QStringLiteral("Sodium --out '%1' warm").arg(png),                // not a temperature
      QStringLiteral("Promethium --out '%1'").arg(png),                 // no equation to draw
      QStringLiteral("Sodium --out '%1'").arg(Path("no/dir/chart.png")),
  };
  for (const QString& arguments : cases) {
    // Every refusal shares status 2, a "tensa: " prefix and exactly one line of error text.
    EXPECT_EQ(Plot(arguments), 2) << arguments.toStdString();
    const QByteArray err = Read(Path("err"));
    EXPECT_TRUE(err.startsWith("tensa: ")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    // Both output paths are checked after every case, so a failed run that still writes a file is
    // caught.
    EXPECT_FALSE(QFile::exists(png)) << arguments.toStdString();
    EXPECT_FALSE(QFile::exists(Path("chart.gif")));
  }
}

}  // namespace
