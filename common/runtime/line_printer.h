#pragma once
// The line printer: a text cursor moved by print columns, the document it
// builds (pages of lines of positioned text runs) and the plain-text rendering
// that tests compare against. The Qt output in common/ui draws the same document.

#include <string>
#include <string_view>
#include <vector>

namespace common {

struct PrintRun {
  int column = 1;        // 1-based print column where the run starts
  std::string text;
  bool bold = false;
  double fontSize = 0;   // 0: the printer's default size
};

struct PrintLine {
  std::vector<PrintRun> runs;
};

struct PrintPage {
  std::vector<PrintLine> lines;
};

struct PrintDocument {
  std::vector<PrintPage> pages;   // every page, the last one ended by the end of the document
  bool empty() const { return pages.empty(); }
};

class LinePrinter {
 public:
  // Moves the cursor to print column `column` (1-based); when the cursor already
  // stands past it, to that column of the next line.
  void Tab(int column);
  // Appends text where the cursor stands.
  void Text(std::string_view text);
  // A number without a pattern: a leading blank when not negative, a trailing blank.
  void Number(float value);
  void Number(double value);
  // Ends the current line (a print statement without a trailing ';').
  void EndLine();
  void SetBold(bool on);
  void SetFontSize(double points);
  void NewPage();
  // Ends the document; the next item starts a new one.
  void EndDoc();

  // Every document ended so far (and the one in progress, if any).
  const std::vector<PrintDocument>& Documents() const { return documents_; }
  // Moves the ended documents out, leaving the printer empty.
  std::vector<PrintDocument> TakeDocuments();

  int CursorColumn() const { return column_; }

 private:
  PrintPage& CurrentPage();
  void StartLineIfNeeded();

  std::vector<PrintDocument> documents_;
  bool docOpen_ = false;
  bool lineOpen_ = false;
  int column_ = 1;
  bool bold_ = false;
  double fontSize_ = 0;
};

// Plain-text rendering: one line per printed line, runs placed at their
// columns, trailing blanks removed, bold ignored, a line holding only "\f"
// after every page (so at every new page and at the end of the document).
std::string RenderText(const PrintDocument& document);
std::string RenderText(const std::vector<PrintDocument>& documents);

}  // namespace common
