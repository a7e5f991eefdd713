// Bad input on the command line of every program: huge numbers, exponents,
// empty fields, non-ASCII text, files that are folders, pipes or sit under a
// plain file, and output paths that cannot be written.
//
// Whatever goes wrong, a program must end within seconds with status 2 (or 0
// when the input is acceptable), print exactly one line on stderr starting
// with its name when it fails and nothing on stdout then, keep stderr
// readable UTF-8, never show nan or inf, and leave files it could not write as they
// were. Unreadable files are simulated without permissions (the tests may run
// as root, who reads anything): a folder, a named pipe and a path under a
// plain file.
//
// Also: a text command loads none of the window libraries, and a program whose
// window library is missing or damaged says so in one line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "run_program.h"

namespace {

const QString kBinDir = QStringLiteral(SUITE_BIN_DIR);
const QString kSample = QStringLiteral(SUITE_SOURCE_DIR "/examples/worked_sample.IN");

using cli_tests::Outcome;
using cli_tests::RunProgram;

bool ShowsNonFinite(const QByteArray& text) {
  static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
  return word.match(QString::fromUtf8(text)).hasMatch();
}

// Valid UTF-8 without the replacement character, which would stand for text
// cut in the middle of a character.
bool IsReadableText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

// The worked sample with some of its 28 lines (from 0) replaced.
QByteArray SampleWith(const std::vector<std::pair<int, QByteArray>>& replaced) {
  QFile file(kSample);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines = file.readAll().split('\n');
  for (const auto& [index, text] : replaced) lines[index] = text + '\r';
  return lines.join('\n');
}

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QDir here(dir_.path());
    ASSERT_TRUE(here.mkdir(QStringLiteral("folder.IN")));
    ASSERT_TRUE(here.mkdir(QStringLiteral("out.pdf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.IN")).constData(), 0600), 0);
    Write("plain.IN", SampleWith({}));
    Write("huge.IN", SampleWith({{1, "1e39"}}));
    Write("largest.IN", SampleWith({{1, "3e38"}, {2, "3.4e38"}, {21, "-3e38"}}));
    Write("exponent.IN", SampleWith({{1, "5E1"}, {2, "2.5D1"}}));
    Write("blank.IN", SampleWith({{1, ""}, {2, ""}, {3, " "}}));
    Write("accent.IN", SampleWith({{1, "\xc3\xa9" "50"}}));
    Write("latin1.IN", SampleWith({{1, "\xe9" "50"}}));
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37);
    Write("binary.IN", binary);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Path(const char* name) const { return Path(QString::fromUtf8(name)); }

  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir_;
};

struct Case {
  const char* program;
  QStringList arguments;
  int status;             // 0 accepted, 2 refused (1: some files of a batch refused)
  const char* message;    // part of the stderr line when refused
};

TEST_F(BadInput, EveryProgramRefusesClearlyOrAnswersWithFiniteNumbers) {
  using L = QStringList;
  const QString s = kSample;
  const Case cases[] = {
      // kilnar: data files that cannot be read, or hold what is not a value.
      {"kilnar", L{"calc", "folder.IN"}, 2, "folder.IN: is a folder"},
      {"kilnar", L{"calc", "pipe.IN"}, 2, "pipe.IN: is not a regular file"},
      {"kilnar", L{"calc", "plain.IN/inner.IN"}, 2, "plain.IN/inner.IN"},
      {"kilnar", L{"calc", "missing.IN"}, 2, "missing.IN"},
      {"kilnar", L{"calc", ""}, 2, "no data file name"},
      {"kilnar", L{"calc", "huge.IN"}, 2, "huge.IN, line 2: '1e39' is out of range"},
      {"kilnar", L{"calc", "accent.IN"}, 2, "accent.IN, line 2"},
      {"kilnar", L{"calc", "latin1.IN"}, 2, "latin1.IN, line 2"},
      {"kilnar", L{"calc", "binary.IN"}, 2, "binary.IN, line 1"},
      {"kilnar", L{"calc", "--json", "largest.IN"}, 0, ""},
      {"kilnar", L{"calc", "largest.IN"}, 0, ""},
      {"kilnar", L{"report", "largest.IN"}, 0, ""},
      {"kilnar", L{"calc", "--json", "blank.IN"}, 0, ""},
      {"kilnar", L{"report", "blank.IN"}, 0, ""},
      {"kilnar", L{"calc", s, "--viscosity", "1e39"}, 2, "--viscosity '1e39' is not a number"},
      {"kilnar", L{"calc", s, "--surface-tension-temp", ""}, 2, "--surface-tension-temp '' is not a number"},
      {"kilnar", L{"calc", s, "--heat-capacity-temp", "\xc3\xbc"}, 2, "--heat-capacity-temp"},
      {"kilnar", L{"calc", s, "--json", "--viscosity-temp", "1e30", "--viscosity", "3e38"}, 0, ""},
      {"kilnar", L{"report", s, "--viscosity-temp", "-1e30", "--surface-tension-temp", "1e-40"}, 0, ""},
      // A PDF that cannot be written: a folder in the way, a path under a
      // plain file, a folder that does not exist (as on a full or missing disk).
      {"kilnar", L{"report", s, "--pdf", "out.pdf"}, 2, "cannot write"},
      {"kilnar", L{"report", s, "--pdf", "plain.IN/report.pdf"}, 2, "cannot write"},
      {"kilnar", L{"report", s, "--pdf", "no-such-folder/report.pdf"}, 2, "cannot write"},
      {"kilnar", L{"batch", s, "folder.IN", "pipe.IN"}, 1, "folder.IN: is a folder"},
      // tensa: temperatures and names.
      {"tensa", L{"calc", "1", "1e39"}, 2, "temperature '1e39' is not a number"},
      {"tensa", L{"calc", "1", ""}, 2, "temperature '' is not a number"},
      {"tensa", L{"calc", "1", "\xc2\xb0"}, 2, "is not a number"},
      {"tensa", L{"calc", "Wasserstoff\xc3\xa9", "100"}, 2, "unknown element"},
      {"tensa", L{"calc", "", "100"}, 2, "unknown element"},
      {"tensa", L{"calc", "1", "--temp-unit", "\xc3\x9c", "100"}, 2, "unknown temperature unit '\xc3\x9c'"},
      {"tensa", L{"calc", "1", "--pressure-unit", "", "100"}, 2, "unknown pressure unit ''"},
      {"tensa", L{"calc", "1", "--json", "1e30", "-500", "1e-45", "3e38", "1d3"}, 0, ""},
      {"tensa", L{"calc", "1", "--temp-unit", "R", "--pressure-unit", "ftH2O", "3.4e38", "0"}, 0, ""},
      // steam: pressures and temperatures.
      {"steam", L{"calc", "--pressure", "1e39", "--steam-temp", "500", "--feed-temp", "200"}, 2, "pressure is out of range"},
      {"steam", L{"calc", "--pressure", "1e30", "--steam-temp", "500", "--feed-temp", "200"}, 2, "out of range"},
      {"steam", L{"calc", "--pressure", "", "--steam-temp", "500", "--feed-temp", "200"}, 2, "--pressure"},
      {"steam", L{"calc", "--pressure", "0", "--steam-temp", "0", "--feed-temp", "0"}, 2, "required"},
      {"steam", L{"calc", "--pressure", "10", "--steam-temp", "1e30", "--feed-temp", "200", "--json"}, 2,
       "steam temperature is out of range"},
      {"steam", L{"calc", "--pressure", "10", "--steam-temp", "500", "--feed-temp", "-1e30"}, 2,
       "feedwater temperature is out of range"},
      {"steam", L{"calc", "--pressure", "10", "--steam-temp", "5E2", "--feed-temp", "2e2", "--units", "kj"}, 0, ""},
      {"steam", L{"calc", "--pressure", "10", "--steam-temp", "500", "--feed-temp", "200", "--units", "\xc3\xa9"}, 2,
       "units"},
      {"steam", L{"saturation", "--temperature", "1e30", "--json"}, 0, ""},
      {"steam", L{"saturation", "--temperature", "-1e30", "--temp-unit", "C"}, 2, "above absolute zero"},
      {"steam", L{"saturation", "--temperature", "\xc3\xa9"}, 2, "is not a number"},
      {"steam", L{"saturation", "--pressure", "1e38", "--pressure-unit", "MPa"}, 2, "critical pressure"},
      {"steam", L{"saturation", "--pressure", "1", "--pressure-unit", ""}, 2, "pressure-unit"},
      {"steam", L{"if97", "--pressure", "1e308", "--pressure-unit", "psia", "--temperature", "300"}, 2, "outside the range"},
      {"steam", L{"if97", "--pressure", "nan", "--temperature", "300"}, 2, "is not a number"},
      {"steam", L{"if97", "--pressure", "1e-300", "--temperature", "-1e308", "--temp-unit", "F"}, 2, "outside the range"},
      {"steam", L{"calc", "--pressure", "1e-3", "--steam-temp", "600", "--feed-temp", "200", "--if97", "--json"}, 0, ""},
      // massel: formulas.
      {"massel", L{"calc", ""}, 2, "There is no formula"},
      {"massel", L{"calc", "   "}, 2, "There is no formula"},
      {"massel", L{"calc", "C1e30"}, 2, "\"e\" at position 3"},
      {"massel", L{"calc", "H\xc3\xa9" "2O"}, 2, "at position 1"},
      {"massel", L{"calc", "\xe2\x82\x82"}, 2, "at position 1"},
      {"massel", L{"calc", QString(100000, 'C')}, 2, "more than 8 element symbols"},
      {"massel", L{"calc", "H99O99C99N99S99", "--json"}, 0, ""},
      // enthalpy: temperatures, amounts and gas names.
      {"enthalpy", L{"calc", "--upper", "1e39", "CO2=1"}, 2, "--upper '1e39' is not a temperature"},
      {"enthalpy", L{"calc", "--upper", "", "CO2=1"}, 2, "--upper '' is not a temperature"},
      {"enthalpy", L{"calc", "--upper", "1000", "CO2=1e39"}, 2, "'1e39' is not an amount of CO2"},
      {"enthalpy", L{"calc", "--upper", "1000", "CO2="}, 2, "'' is not an amount of CO2"},
      {"enthalpy", L{"calc", "--upper", "1000", "=1"}, 2, "unknown gas ''"},
      {"enthalpy", L{"calc", "--upper", "1000", "C\xc3\x96" "2=1"}, 2, "unknown gas"},
      {"enthalpy", L{"calc", "--upper", "1000", "--units", "\xc3\xa9", "CO2=1"}, 2, "units"},
      {"enthalpy", L{"calc", "--upper", "1e30", "CO2=1"}, 0, ""},
      {"enthalpy", L{"calc", "--upper", "1e30", "--lower", "-1e30", "--latent", "--json", "CO2=1", "H2O=3e38"}, 0, ""},
      {"enthalpy", L{"calc", "--upper", "1000", "--json", "CO2=1e30", "H2O=1e30"}, 0, ""},
      {"enthalpy", L{"calc", "--upper", "1000", "--lower", "1000", "--json", "CO2=0"}, 0, ""},
      {"enthalpy", L{"calc", "--upper", "1E3", "--units", "english", "--latent", "H2O=1", "N2=-1"}, 0, ""},
  };

  for (const Case& c : cases) {
    const QString program = QString::fromLatin1(c.program);
    if (!QFileInfo(kBinDir + '/' + program).isExecutable()) continue;  // not built in this tree
    const QString shown = program + ' ' + c.arguments.join(' ').left(60);
    SCOPED_TRACE(shown.toStdString());
    const Outcome run = RunProgram(program, c.arguments, dir_.path());
    ASSERT_TRUE(run.finished) << "did not end";
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_FALSE(ShowsNonFinite(run.out)) << run.out.toStdString();
    EXPECT_TRUE(IsReadableText(run.err)) << run.err.toStdString();
    if (c.status == 0) {
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
      EXPECT_FALSE(run.out.isEmpty());
    } else if (c.status == 2) {
      EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.endsWith('\n'));
    }
    if (c.status != 0) {
      EXPECT_TRUE(run.err.startsWith(c.program + QByteArray(": "))) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
  }

  // Nothing the failed writes touched has changed or appeared.
  EXPECT_TRUE(QFileInfo(Path("out.pdf")).isDir());
  EXPECT_TRUE(QDir(Path("out.pdf")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("no-such-folder")));
  QFile plain(Path("plain.IN"));
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  EXPECT_EQ(plain.readAll(), SampleWith({}));
}

// A number written with an exponent, or in the older D form, reads as the
// same value written out, so the whole result is the same.
TEST_F(BadInput, ExponentsInADataFileReadAsTheirValue) {
  if (!QFileInfo(kBinDir + QStringLiteral("/kilnar")).isExecutable()) GTEST_SKIP() << "kilnar is not built";
  const Outcome plain = RunProgram(QStringLiteral("kilnar"), {QStringLiteral("calc"), QStringLiteral("--json"), kSample},
                               dir_.path());
  const Outcome exponent = RunProgram(QStringLiteral("kilnar"),
                                  {QStringLiteral("calc"), QStringLiteral("--json"), Path("exponent.IN")}, dir_.path());
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(exponent.status, 0) << exponent.err.toStdString();
  EXPECT_EQ(exponent.out, plain.out);
}

// A text command of each program, as the start-up figures measure them.
const std::pair<const char*, QStringList> kTextCommands[] = {
    {"kilnar", {QStringLiteral("calc"), kSample}},
    {"tensa", {QStringLiteral("calc"), QStringLiteral("1"), QStringLiteral("1500")}},
    {"steam", {QStringLiteral("saturation"), QStringLiteral("--temperature"), QStringLiteral("100")}},
    {"massel", {QStringLiteral("calc"), QStringLiteral("H2O")}},
    {"enthalpy", {QStringLiteral("calc"), QStringLiteral("--upper"), QStringLiteral("1000"), QStringLiteral("CO2=1")}},
};

// A text command loads none of the libraries that only the windows and the
// drawing commands need: they are what made a command start slowly.
TEST_F(BadInput, TextCommandsLoadNoWindowLibraries) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
  static const QRegularExpression windowLibrary(
      QStringLiteral("(libQt6(Gui|Widgets|Charts|Svg|PrintSupport|OpenGL)[A-Za-z]*\\.so|_gui\\.so)"));
  for (const auto& [name, arguments] : kTextCommands) {
    const QString program = QString::fromLatin1(name);
    if (!QFileInfo(kBinDir + '/' + program).isExecutable()) continue;
    SCOPED_TRACE(name);
    const Outcome run = RunProgram(program, arguments, dir_.path(), {}, 10, environment);
    ASSERT_EQ(run.status, 0);
    const QRegularExpressionMatch loaded = windowLibrary.match(QString::fromLocal8Bit(run.err));
    EXPECT_FALSE(loaded.hasMatch()) << loaded.captured(0).toStdString();
  }
}

// A program's first window loads the widget libraries and none of those that
// only charts, printing and the drawing commands need (its output library
// loads them when first asked): they made a window start slowly.
TEST_F(BadInput, FirstWindowLoadsNoChartOrPrintLibraries) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("SUITE_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
  static const QRegularExpression outputLibrary(
      QStringLiteral("(libQt6(Charts|Svg|PrintSupport|OpenGL)[A-Za-z]*\\.so|_output\\.so)"));
  for (const auto& [name, arguments] : kTextCommands) {
    const QString program = QString::fromLatin1(name);
    if (!QFileInfo(kBinDir + '/' + program).isExecutable()) continue;
    SCOPED_TRACE(name);
    const Outcome run = RunProgram(program, {}, dir_.path(), {}, 20, environment);
    ASSERT_EQ(run.status, 0);
    const QString loaded = QString::fromLocal8Bit(run.err);
    EXPECT_TRUE(loaded.contains(QStringLiteral("_gui.so"))) << "the window library was not loaded";
    const QRegularExpressionMatch chartOrPrint = outputLibrary.match(loaded);
    EXPECT_FALSE(chartOrPrint.hasMatch()) << chartOrPrint.captured(0).toStdString();
  }
}

// Without its window library (not installed, or damaged) a program still runs
// its text commands; the windows and a drawing command end with one line
// saying what is wrong, and status 1.
TEST_F(BadInput, WithoutItsWindowLibraryAProgramSaysSoAndTextCommandsStillRun) {
  const QDir here(dir_.path());
  ASSERT_TRUE(here.mkpath(QStringLiteral("alone/bin")));
  for (const auto& [name, arguments] : kTextCommands) {
    const QString program = QString::fromLatin1(name);
    if (!QFileInfo(kBinDir + '/' + program).isExecutable()) continue;
    SCOPED_TRACE(name);
    const QString copy = Path("alone/bin/" + program);
    ASSERT_TRUE(QFile::copy(kBinDir + '/' + program, copy));
    EXPECT_EQ(RunProgram(copy, arguments, dir_.path()).status, 0);
    const Outcome windows = RunProgram(copy, {}, dir_.path());
    EXPECT_EQ(windows.status, 1);
    EXPECT_TRUE(windows.out.isEmpty());
    EXPECT_TRUE(windows.err.startsWith(program.toUtf8() + ": the window library cannot be loaded: ")) << windows.err.toStdString();
    EXPECT_TRUE(windows.err.contains("_gui.so: cannot open shared object file")) << windows.err.toStdString();
    EXPECT_EQ(windows.err.count('\n'), 1);
  }
  if (!QFileInfo::exists(Path("alone/bin/kilnar"))) return;
  // The window library without its output library: a drawing command names
  // the missing one.
  const QString libraryDir = QDir::cleanPath(Path("alone/bin/" SUITE_WINDOW_LIBRARY_FROM_BIN));
  ASSERT_TRUE(QDir().mkpath(libraryDir));
  ASSERT_TRUE(QFile::copy(QDir::cleanPath(kBinDir + QStringLiteral("/" SUITE_WINDOW_LIBRARY_FROM_BIN "/libkilnar_gui.so")),
                          libraryDir + QStringLiteral("/libkilnar_gui.so")));
  const Outcome noOutput =
      RunProgram(Path("alone/bin/kilnar"), {QStringLiteral("plot"), kSample, QStringLiteral("--out"), Path("k.png")},
                 dir_.path());
  EXPECT_EQ(noOutput.status, 1);
  EXPECT_TRUE(noOutput.err.startsWith("kilnar: the output library cannot be loaded: ")) << noOutput.err.toStdString();
  EXPECT_TRUE(noOutput.err.contains("libkilnar_output.so: cannot open shared object file")) << noOutput.err.toStdString();
  EXPECT_EQ(noOutput.err.count('\n'), 1);
  EXPECT_FALSE(QFileInfo::exists(Path("k.png")));
  // A damaged library: not a shared object at all.
  QFile damaged(libraryDir + QStringLiteral("/libkilnar_gui.so"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a library\n");
  damaged.close();
  const Outcome plot =
      RunProgram(Path("alone/bin/kilnar"), {QStringLiteral("plot"), kSample, QStringLiteral("--out"), Path("k.png")},
                 dir_.path());
  EXPECT_EQ(plot.status, 1);
  EXPECT_TRUE(plot.err.startsWith("kilnar: the window library cannot be loaded: ")) << plot.err.toStdString();
  EXPECT_EQ(plot.err.count('\n'), 1);
  EXPECT_FALSE(QFileInfo::exists(Path("k.png")));
}

}  // namespace
