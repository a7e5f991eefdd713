#include "common/ui/printer_output.h"

#include <QFontDatabase>
#include <QPainter>

namespace common::ui {

void PaintDocument(const common::PrintDocument& document, QPagedPaintDevice& device) {
  QPainter painter(&device);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(10);
  bool firstPage = true;
  for (const common::PrintPage& page : document.pages) {
    if (!firstPage) device.newPage();
    firstPage = false;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    double y = metrics.ascent();
    for (const common::PrintLine& line : page.lines) {
      for (const common::PrintRun& run : line.runs) {
        QFont runFont = font;
        runFont.setBold(run.bold);
        painter.setFont(runFont);
        painter.drawText(QPointF((run.column - 1) * metrics.horizontalAdvance(QLatin1Char('M')), y),
                         QString::fromStdString(run.text));
      }
      y += metrics.lineSpacing();
    }
  }
}

}  // namespace common::ui
