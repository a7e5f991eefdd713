/*
 * Tests the PDF and printer output of line-printer documents. Each test builds a PrintDocument
 * with common::LinePrinter, writes it with WritePdf or PaintDocument, and reads the file back.
 * PdfPageCount counts page objects in the raw PDF bytes. WordsOf runs pdftotext -bbox and turns
 * each word's left edge back into a print column, so a test can compare where words land with the
 * runs' own columns. Checks that need pdftotext skip when the tool is not installed, but only
 * after the checks that read the PDF directly have run.
 */
#include "common/ui/printer_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <ostream>
#include <vector>

#include "common/runtime/line_printer.h"

namespace {

// Returns -1 when the file cannot be opened. The pattern counts each /Type /Page object but not
// the /Type /Pages tree node, because the character after Page must not be 's'.
int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

struct PlacedWord {
  int page;
  int column;
  QString text;
  bool operator==(const PlacedWord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlacedWord& word) {
  return out << "page " << word.page << " column " << word.column << " " << word.text.toStdString();
}

// Runs pdftotext with the given arguments and waits up to 20 seconds. It returns whatever the tool
// wrote to standard output, which can be empty if the tool failed or produced nothing.
QString PdfToText(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF with their pages and print columns, read back by pdftotext.
std::vector<PlacedWord> WordsOf(const QString& pdf) {
  // The 18 mm margin in points is 18 / 25.4 * 72 ≈ 51.0. It must agree with the report's page
  // layout, or every column computed below is shifted.
  const double margin = 18 / 25.4 * 72;  // points
  // Width of one character cell. At the 10 point size checked in ReportFontIsFixedPitch, this is
  // 6.02 points.
  const double advance = common::ui::PrinterFont().pointSizeF() * 0.602;  // DejaVu Sans Mono: 0.602 em
  struct Found {
    int page;
    double y;
    PlacedWord word;
  };
  std::vector<Found> found;
  // Starts at -1 so the first <page tag makes it page 0, which matches the zero-based page index
  // of the expected words.
  int page = -1;
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto match = tag.globalMatch(PdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")})); match.hasNext();) {
    const auto m = match.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    // The column comes from the word's left edge. For example, xMin 75.1 gives (75.1 - 51.0) /
    // 6.02 ≈ 4.0, which rounds to 4, so column 5. Rounding absorbs small glyph offsets within a
    // cell.
    const int column = 1 + static_cast<int>(std::lround((m.captured(1).toDouble() - margin) / advance));
    found.push_back({page, m.captured(2).toDouble(), {page, column, m.captured(3)}});
  }
  // In reading order: page, line (top to bottom), column.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    // Words of one printed line are expected to share the same yMin. Any difference in y would
    // order them by y before column.
    return std::tie(a.page, a.y, a.word.column) < std::tie(b.page, b.y, b.word.column);
  });
  std::vector<PlacedWord> words;
  for (const Found& f : found) words.push_back(f.word);
  return words;
}

common::PrintDocument Lines(int pages, int linesPerPage) {
  common::LinePrinter printer;
  for (int p = 0; p < pages; ++p) {
    if (p > 0) printer.NewPage();
    for (int i = 0; i < linesPerPage; ++i) {
      printer.Text("line " + std::to_string(i + 1));
      printer.EndLine();
    }
  }
  printer.EndDoc();
  // After EndDoc the finished document is in Documents(). Only one is built here, so front() is
  // that document.
  return printer.Documents().front();
}

// Covers a bold heading, tab stops, a number and a second page. The PDF must have two pages,
// contain a bold face, and place every word at its run's column.
TEST(PrinterOutput, PdfShowsEachLineWithItsColumnsAndPages) {
  common::LinePrinter printer;
  printer.SetBold(true);
  printer.Text("STEAM REPORT");
  printer.SetBold(false);
  printer.EndLine();
  printer.Text("Pressure");
  printer.Tab(20);
  printer.Text("14.696");
  printer.Tab(70);
  printer.Text("psia");
  printer.EndLine();
  printer.Text("Flow");
  printer.Tab(22);
  printer.Number(-3.5);
  printer.EndLine();
  printer.NewPage();
  printer.Text("Page two");
  printer.Tab(11);
  printer.Text("end");
  printer.EndLine();
  printer.EndDoc();
  const common::PrintDocument document = printer.Documents().front();

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(common::ui::WritePdf(document, pdf));
  EXPECT_EQ(PdfPageCount(pdf), 2);

  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks for the bold face's name in the raw PDF bytes.
    EXPECT_TRUE(file.readAll().contains("Mono-Bold")) << "the bold heading uses the bold face";
  }

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  // Every word stands on its page at its print column: x = margin + (column - 1) character widths.
  std::vector<PlacedWord> expected;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    for (const common::PrintLine& line : document.pages[p].lines) {
      for (const common::PrintRun& run : line.runs) {
        const QString text = QString::fromStdString(run.text);
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (auto match = word.globalMatch(text); match.hasNext();) {
          const auto found = match.next();
          // A word's column is its run's column plus its offset in the run text. For example, a
          // run at column 1 holding "Page two" gives "Page" at column 1 and "two" at column 6.
          expected.push_back({static_cast<int>(p), run.column + static_cast<int>(found.capturedStart()), found.captured()});
        }
      }
    }
  }
  EXPECT_EQ(WordsOf(pdf), expected);

  // The layout text holds the same lines (pdftotext spaces the columns its own way).
  const QString layout = PdfToText({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  static const QRegularExpression blanks(QStringLiteral(" +"));
  // Collapses runs of blanks and drops trailing ones, so only the content and order of lines are
  // compared, not pdftotext's own spacing.
  QString simplified = QString(layout).replace(blanks, QStringLiteral(" ")).replace(QStringLiteral(" \n"), QStringLiteral("\n"));
  // Puts a line break after each form feed so page breaks line up with the rendered text, whose
  // blanks are collapsed the same way.
  simplified.replace(QStringLiteral("\f"), QStringLiteral("\f\n"));
  const QString rendered = QString::fromStdString(common::RenderText(document)).replace(blanks, QStringLiteral(" "));
  EXPECT_EQ(simplified.toStdString(), rendered.toStdString());
}

TEST(PrinterOutput, LinesBeyondThePageHeightContinueOnANewDevicePage) {
  QTemporaryDir dir;
  // Device pages per case. 10 lines fit on one page, 150 lines need three, and 70 need two. So a
  // device page holds between 50 and 69 lines, and logical pages never share a device page.
  const struct {
    int pages, linesPerPage, devicePages;
  } cases[] = {{1, 10, 1}, {2, 10, 2}, {1, 150, 3}, {2, 70, 4}};
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QStringLiteral("p%1x%2.pdf").arg(c.pages).arg(c.linesPerPage));
    ASSERT_TRUE(common::ui::WritePdf(Lines(c.pages, c.linesPerPage), pdf));
    EXPECT_EQ(PdfPageCount(pdf), c.devicePages) << c.pages << " pages of " << c.linesPerPage << " lines";
  }
}

// The printer path paints the same pages as the PDF export (a QPrinter
// writing a file stands in for the system printer).
TEST(PrinterOutput, PrinterGetsTheSamePages) {
  QTemporaryDir dir;
  const common::PrintDocument document = Lines(2, 70);
  const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
  ASSERT_TRUE(common::ui::WritePdf(document, exported));
  // The report page layout is applied before painting so page size and margins agree with the
  // exported PDF. The word comparison below relies on that.
  QPrinter printer(QPrinter::HighResolution);
  common::ui::ApplyReportPageLayout(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  printer.setOutputFileName(printed);
  common::ui::PaintDocument(document, printer);
  // Lines(2, 70) spreads over four device pages, as in the previous test.
  EXPECT_EQ(PdfPageCount(printed), 4);
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  EXPECT_EQ(WordsOf(printed), WordsOf(exported));
}

// Missing parent directories make the write fail, and no partial file may be left behind.
TEST(PrinterOutput, PdfToAnUnwritablePlaceFailsAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("missing/dir/report.pdf"));
  EXPECT_FALSE(common::ui::WritePdf(Lines(1, 3), pdf));
  EXPECT_FALSE(QFile::exists(pdf));
}

// WordsOf's column arithmetic depends on this: a fixed-pitch 10 point face in which 'i' and 'W'
// advance by the same width.
TEST(PrinterOutput, ReportFontIsFixedPitch) {
  const QFont font = common::ui::PrinterFont();
  const QFontMetricsF metrics(font);
  EXPECT_TRUE(QFontInfo(font).fixedPitch());
  EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 10);
}

}  // namespace
