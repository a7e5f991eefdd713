#pragma once
// Draws a line-printer document on a Qt paint device: a fixed-pitch font,
// print column n at n-1 character widths from the margin, bold as bold.

#include <QPagedPaintDevice>

#include "common/runtime/line_printer.h"

namespace common::ui {

// Paints every page of the document on the device (a QPrinter or QPdfWriter),
// starting a new device page for each document page.
void PaintDocument(const common::PrintDocument& document, QPagedPaintDevice& device);

}  // namespace common::ui
