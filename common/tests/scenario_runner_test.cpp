/*
 * Tests the scenario harness against the self-test program instead of the calculators. It covers
 * SplitWords' shell-like splitting, ScriptedServices' message-box button rules, and the way
 * RunScenarioFiles counts and reports results. Each failing scenario is written to a scratch file
 * and run alone. Its single failure must begin with the file path, a colon, the failing line
 * number, the step as written and the reason. Every scenario starts with 'program selftest' and
 * names windows and controls by object name, such as HARNESS, TITLE and HARNESS.Text1(0).
 */
#include "common/testing/scenario.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/testing/scripted_services.h"
#include "common/tests/harness_program.h"

namespace {

using common::testing::ScriptedServices;

TEST(ScenarioWords, SplitLikeAShell) {
  // Splitting rules shown here: blanks separate words, and # starts a comment only at the start of
  // a word. Double quotes group text and may be empty. A backslash escapes a quote, a backslash,
  // n, t or a blank, and is kept as written before anything else, as in C:\dir. Quoted parts join
  // the text around them, so ab"c d"e gives abc de.
  const struct {
    const char* line;
    QStringList words;
  } cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"set KILNAR.Text1(0)  12.5", {"set", "KILNAR.Text1(0)", "12.5"}},
      {"expect F.L \"two  blanks\" # note", {"expect", "F.L", "two  blanks"}},
      {"expect F.L \"\"", {"expect", "F.L", ""}},
      {"expect F.L \"say \\\"hi\\\" \\\\ \\n\\tx\"", {"expect", "F.L", "say \"hi\" \\ \n\tx"}},
      {"expect F.L \"C:\\dir\"", {"expect", "F.L", "C:\\dir"}},
      {"expect F.L ab\"c d\"e", {"expect", "F.L", "abc de"}},
      {"expect F.L a\\ b", {"expect", "F.L", "a b"}},
      {"expect F.L #5", {"expect", "F.L"}},
      {"expect F.L a#5 it's", {"expect", "F.L", "a#5", "it's"}},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_EQ(common::testing::SplitWords(QString::fromUtf8(c.line), &error), c.words) << c.line;
    EXPECT_TRUE(error.isEmpty()) << c.line;
  }
  // An unclosed double quote sets the error instead of passing silently.
  QString error;
  common::testing::SplitWords(QStringLiteral("expect F.L \"open"), &error);
  EXPECT_FALSE(error.isEmpty());
}

TEST(ScriptedMessageBox, FirstButtonAndFittingAnswers) {
  // The flags decide which answers a box accepts. 0 and 64 accept only OK (1); 1 + 32 accepts OK
  // (1) and Cancel (2); 4 + 48 and 4 + 16 accept Yes (6) and No (7). Adding 16, 32, 48 or 64
  // changes neither the first button nor the accepted results.
  const struct {
    int flags, first;
    std::vector<int> fitting;
  } cases[] = {
      {0, 1, {1}}, {64, 1, {1}}, {1 + 32, 1, {1, 2}}, {4 + 48, 6, {6, 7}}, {4 + 16, 6, {6, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScriptedServices::FirstButton(c.flags), c.first) << c.flags;
    for (int result : {1, 2, 6, 7}) {
      const bool fits = std::find(c.fitting.begin(), c.fitting.end(), result) != c.fitting.end();
      EXPECT_EQ(ScriptedServices::HasButton(c.flags, result), fits) << c.flags << " " << result;
    }
  }
  // ResultOf takes a lower-case name ("no" gives 7) and returns 0 for a name that matches no
  // button.
  EXPECT_EQ(ScriptedServices::ResultOf(QStringLiteral("no")), 7);
  EXPECT_EQ(ScriptedServices::ResultOf(QStringLiteral("Maybe")), 0);
}

// Scratch scenarios that must fail: the failure names the line, the step and
// what was found, and nothing crashes.
TEST(ScenarioRunner, FailuresNameTheLineAndWhatWasFound) {
  const QString start = QStringLiteral("program selftest\ntick TITLE.Timer1\n");
  const struct {
    QString script;
    QString failure;  // expected after "FILE:"
  } cases[] = {
      {start + "frobnicate HARNESS", "3: frobnicate HARNESS: unknown step 'frobnicate'"},
      {start + "set HARNESS.Text1(0) two words", "3: set HARNESS.Text1(0) two words: 'set' takes 2 word(s)"},
      {start + "expect HARNESS.Label1 \"open", "3: expect HARNESS.Label1 \"open: a double quote is not closed"},
      {"program nosuch", "1: program nosuch: no program 'nosuch' in this runner (it has: selftest)"},
      {start + "click HARNESS.Nope", "3: click HARNESS.Nope: window HARNESS has no control Nope"},
      {start + "expect NOWHERE.Text1 x", "3: expect NOWHERE.Text1 x: no window NOWHERE is loaded (loaded: HARNESS, TITLE)"},
      {start + "click HARNESS.Command2", "3: click HARNESS.Command2: HARNESS.Command2 is disabled"},
      {start + "menu HARNESS.LOCKED", "3: menu HARNESS.LOCKED: HARNESS.LOCKED is disabled"},
      {start + "click HARNESS.Label4", "3: click HARNESS.Label4: HARNESS.Label4 is hidden"},
      {start + "click HARNESS.Label1", "3: click HARNESS.Label1: HARNESS.Label1 is a QLabel, which takes no clicks"},
      {start + "set HARNESS.Label1 x", "3: set HARNESS.Label1 x: HARNESS.Label1 is a QLabel, not a text field"},
      {start + "pick HARNESS.List1 3", "3: pick HARNESS.List1 3: HARNESS.List1 has 3 rows, no row 3"},
      {start + "tick HARNESS.Text3", "3: tick HARNESS.Text3: HARNESS.Text3 is a QLineEdit, not a timer"},
      {start + "click HARNESS.Command4\nset HARNESS.Text1(0) x",
       "4: set HARNESS.Text1(0) x: window HARNESS is blocked by the modal window MODAL"},
      {"program selftest\nset HARNESS.Text1(0) x", "2: set HARNESS.Text1(0) x: no window HARNESS is loaded (loaded: TITLE)"},
      {start + "expect-checked HARNESS.Option1(0)", "3: expect-checked HARNESS.Option1(0): it is not checked"},
      {start + "expect-visible HARNESS.Label4", "3: expect-visible HARNESS.Label4: it is hidden"},
      {start + "expect-list HARNESS.List1 0 Beta", "3: expect-list HARNESS.List1 0 Beta: row 0 is \"Alpha\""},
      {start + "expect-closed HARNESS", "3: expect-closed HARNESS: it is open"},
      {start + "expect-ended", "3: expect-ended: the program is still running"},
      {start + "expect-msgbox x 0 y", "3: expect-msgbox x 0 y: no message box was shown"},
      {start + "click HARNESS.Command1\nexpect-msgbox \"Keep the text?\" 4 Harness",
       "4: expect-msgbox \"Keep the text?\" 4 Harness: the box shown (line 3) was \"Keep the text?\", flags 36, title \"Harness\""},
      {start + "answer OK\nclick HARNESS.Command1",
       "4: click HARNESS.Command1: 'answer OK' (line 3) does not fit the message box \"Keep the text?\" (flags 36)"},
      {start + "answer Yes", "3: answer Yes: no message box took this answer"},
      {start + "answer Perhaps", "3: answer Perhaps: unknown button \"Perhaps\" (OK, Cancel, Yes or No)"},
      {start + "menu HARNESS.OPEN_FILE", "3: menu HARNESS.OPEN_FILE: the file dialog \"Open\" opened with no 'file' step queued"},
      {start + "file x.txt", "3: file x.txt: no file dialog took this path"},
      {start + "set HARNESS.Text1(0) Boiler\nmenu HARNESS.PRINT_IT\nexpect-print expected.txt",
       "5: expect-print expected.txt: line 3 of expected.txt: expected \"    Boiler\", printed \"    Boiler"},
      {start + "expect-print expected.txt", "3: expect-print expected.txt: nothing was printed"},
      {start + "expect-print none.txt", "3: expect-print none.txt: cannot read the reference"},
  };
  QTemporaryDir dir;
  QFile reference(dir.filePath(QStringLiteral("expected.txt")));
  ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
  reference.write("Harness Report\n\n    Boiler\n\f\n");
  reference.close();
  // Maps the name used by the 'program' step to the function that starts it. 'program nosuch'
  // lists these names in its failure.
  const std::map<QString, common::ui::ProgramStarter> programs = {
      {QStringLiteral("selftest"), &common::tests::StartHarnessProgram}};
  for (const auto& c : cases) {
    // One scratch file is truncated and rewritten for each case, so each run sees only its own
    // script and the path in the failure is the same every time.
    const QString path = dir.filePath(QStringLiteral("scratch.scn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.script.toUtf8());
    file.close();
    const common::testing::ScenarioResult result = common::testing::RunScenarioFiles({path}, programs);
    EXPECT_EQ(result.passed, 0) << c.script.toStdString();
    EXPECT_EQ(result.failed, 1) << c.script.toStdString();
    ASSERT_EQ(result.failures.size(), 1) << c.script.toStdString();
    // Only the start of the message is compared. This leaves room for text after it, as in the
    // expect-print case, whose printed line is cut off after "Boiler".
    EXPECT_TRUE(result.failures[0].startsWith(path + ':' + c.failure))
        << result.failures[0].toStdString() << "\n  expected: " << c.failure.toStdString();
  }
}

// The same good file is listed twice and counts as two passes. The missing file counts once as a
// failure with its own message, and the file after it still runs.
TEST(ScenarioRunner, CountsEachFileAndReadsNoMissingOne) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("good.scn"));
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("program selftest\nexpect-open TITLE\n");
  file.close();
  const std::map<QString, common::ui::ProgramStarter> programs = {
      {QStringLiteral("selftest"), &common::tests::StartHarnessProgram}};
  const auto result = common::testing::RunScenarioFiles({good, dir.filePath(QStringLiteral("missing.scn")), good}, programs);
  EXPECT_EQ(result.passed, 2);
  EXPECT_EQ(result.failed, 1);
  ASSERT_EQ(result.failures.size(), 1);
  EXPECT_TRUE(result.failures[0].contains(QStringLiteral("missing.scn: cannot read the scenario")));
}

}  // namespace
