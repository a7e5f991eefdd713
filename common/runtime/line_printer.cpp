#include "common/runtime/line_printer.h"

#include "common/runtime/format.h"

namespace common {

PrintPage& LinePrinter::CurrentPage() {
  if (!docOpen_) {
    documents_.emplace_back();
    documents_.back().pages.emplace_back();
    docOpen_ = true;
  }
  return documents_.back().pages.back();
}

void LinePrinter::StartLineIfNeeded() {
  PrintPage& page = CurrentPage();
  if (!lineOpen_) {
    page.lines.emplace_back();
    lineOpen_ = true;
    column_ = 1;
  }
}

void LinePrinter::Tab(int column) {
  if (column < 1) column = 1;
  StartLineIfNeeded();
  if (column_ > column) {
    EndLine();
    StartLineIfNeeded();
  }
  column_ = column;
}

void LinePrinter::Text(std::string_view text) {
  StartLineIfNeeded();
  PrintLine& line = CurrentPage().lines.back();
  line.runs.push_back(PrintRun{column_, std::string(text), bold_, fontSize_});
  column_ += static_cast<int>(text.size());
}

void LinePrinter::Number(float value) { Text(PlainTextSigned(value) + ' '); }
void LinePrinter::Number(double value) { Text(PlainTextSigned(value) + ' '); }

void LinePrinter::EndLine() {
  StartLineIfNeeded();
  lineOpen_ = false;
  column_ = 1;
}

void LinePrinter::SetBold(bool on) { bold_ = on; }
void LinePrinter::SetFontSize(double points) { fontSize_ = points; }

void LinePrinter::NewPage() {
  CurrentPage();
  lineOpen_ = false;
  column_ = 1;
  documents_.back().pages.emplace_back();
}

void LinePrinter::EndDoc() {
  if (!docOpen_) return;
  docOpen_ = false;
  lineOpen_ = false;
  column_ = 1;
}

std::vector<PrintDocument> LinePrinter::TakeDocuments() {
  std::vector<PrintDocument> taken;
  taken.swap(documents_);
  docOpen_ = false;
  lineOpen_ = false;
  column_ = 1;
  return taken;
}

std::string RenderText(const PrintDocument& document) {
  std::string out;
  for (const PrintPage& page : document.pages) {
    for (const PrintLine& line : page.lines) {
      std::string text;
      for (const PrintRun& run : line.runs) {
        const std::size_t start = static_cast<std::size_t>(run.column - 1);
        if (text.size() < start) text.append(start - text.size(), ' ');
        text.replace(start, std::min(run.text.size(), text.size() - start), run.text);
      }
      const std::size_t end = text.find_last_not_of(' ');
      text.erase(end == std::string::npos ? 0 : end + 1);
      out += text;
      out += '\n';
    }
    out += "\f\n";
  }
  return out;
}

std::string RenderText(const std::vector<PrintDocument>& documents) {
  std::string out;
  for (const PrintDocument& document : documents) out += RenderText(document);
  return out;
}

}  // namespace common
