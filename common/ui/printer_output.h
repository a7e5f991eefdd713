#pragma once
// Draws a line-printer document on a Qt paint device: a fixed-pitch font,
// print column n at n-1 character widths from the margin, bold as bold.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <functional>

#include "common/runtime/line_printer.h"

namespace common::ui {

// The report font: DejaVu Sans Mono (or the system's fixed-pitch font) at
// `points` points.
QFont PrinterFont(double points = 10);

// Page size (US Letter) and margins (18 mm left and right, 12.7 mm top and bottom) used for reports.
void ApplyReportPageLayout(QPagedPaintDevice& device);

// Paints every page of the document on the device (a QPrinter or QPdfWriter)
// inside the device's margins. Each document page starts a new device page;
// lines that do not fit the page height continue on a further device page.
void PaintDocument(const common::PrintDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file through QSaveFile: the file is written
// whole or not at all. Returns false when it cannot be written.
bool WritePdf(const common::PrintDocument& document, const QString& path);

// Writes a PDF file whole or not at all: `paint` draws on the writer, and the
// file replaces any earlier one only when something was drawn and saved.
bool WritePdfFile(const QString& path, const std::function<void(QPdfWriter&)>& paint);

}  // namespace common::ui
