#include "common/ui/printer_output.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <QSaveFile>
#include <algorithm>

namespace common::ui {

QFont PrinterFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(points);
  return font;
}

void ApplyReportPageLayout(QPagedPaintDevice& device) {
  device.setPageSize(QPageSize(QPageSize::Letter));
  // Half-inch top and bottom margins leave room for the longest report page (61 lines).
  device.setPageMargins(QMarginsF(18, 12.7, 18, 12.7), QPageLayout::Millimeter);
}

namespace {

constexpr double kDefaultPoints = 10;

QFont RunFont(const common::PrintRun& run) {
  QFont font = PrinterFont(run.fontSize > 0 ? run.fontSize : kDefaultPoints);
  font.setBold(run.bold);
  return font;
}

// The height of a printed line: the tallest font used on it, or the default
// font for an empty line.
double LineHeight(const common::PrintLine& line, QPaintDevice* device) {
  double height = QFontMetricsF(PrinterFont(kDefaultPoints), device).lineSpacing();
  for (const common::PrintRun& run : line.runs) {
    height = std::max(height, QFontMetricsF(RunFont(run), device).lineSpacing());
  }
  return height;
}

}  // namespace

void PaintDocument(const common::PrintDocument& document, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  // Columns are measured in the default font, as the printer's tab stops are.
  const QFontMetricsF base(PrinterFont(kDefaultPoints), &device);
  const double columnWidth = base.horizontalAdvance(QLatin1Char('0'));
  const double pageHeight = device.height();
  bool deviceHasContent = false;
  double y = 0;
  for (const common::PrintPage& page : document.pages) {
    if (deviceHasContent) device.newPage();
    deviceHasContent = true;
    y = 0;
    for (const common::PrintLine& line : page.lines) {
      const double height = LineHeight(line, &device);
      if (y > 0 && y + height > pageHeight) {
        device.newPage();
        y = 0;
      }
      double ascent = base.ascent();
      for (const common::PrintRun& run : line.runs) ascent = std::max(ascent, QFontMetricsF(RunFont(run), &device).ascent());
      for (const common::PrintRun& run : line.runs) {
        painter.setFont(RunFont(run));
        painter.drawText(QPointF((run.column - 1) * columnWidth, y + ascent), QString::fromStdString(run.text));
      }
      y += height;
    }
  }
  painter.end();
}

bool WritePdfFile(const QString& path, const std::function<void(QPdfWriter&)>& paint) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Varkel Consultants"));
    paint(writer);
  }
  if (file.pos() == 0) {  // nothing could be painted: leave no empty file behind
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool WritePdf(const common::PrintDocument& document, const QString& path) {
  return WritePdfFile(path, [&document](QPdfWriter& writer) {
    ApplyReportPageLayout(writer);
    PaintDocument(document, writer);
  });
}

}  // namespace common::ui
