#include "common/ui/real_printer.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <functional>

#include "common/ui/chart_output.h"
#include "common/ui/output_library.h"
#include "common/ui/printer_output.h"
#include "common/ui/services.h"

namespace common::ui {

namespace {

// What is printed: the page layout it sets on the printer, the job's name
// (the system's default when empty) and how it paints its pages.
struct PrintJob {
  void (*layOut)(QPagedPaintDevice& device);
  QString name;
  std::function<void(QPrinter& printer)> paint;
};

// Prints through the print dialog. Returns false when the dialog is
// cancelled or the printer fails.
bool PrintThroughDialog(QWidget* parent, const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  job.layOut(printer);
  if (!job.name.isEmpty()) printer.setDocName(job.name);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  job.paint(printer);
  return printer.printerState() != QPrinter::Error;
}

void ShowPreview(QWidget* parent, const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  job.layOut(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&job](QPrinter* target) { job.paint(*target); });
  dialog.exec();
}

PrintJob ReportJob(const common::PrintDocument& document) {
  return {&ApplyReportPageLayout, QString(), [&document](QPrinter& printer) { PaintDocument(document, printer); }};
}

PrintJob PictureJob(const PagePicture& picture) {
  return {&ApplyPicturePageLayout, picture.title, [&picture](QPrinter& printer) { PaintPicture(picture, printer); }};
}

class RealPrinter : public PrinterService {
 public:
  bool Print(QWidget* parent, const common::PrintDocument& document) override {
    return PrintThroughDialog(parent, ReportJob(document));
  }
  void Preview(QWidget* parent, const common::PrintDocument& document) override {
    ShowPreview(parent, ReportJob(document));
  }
  bool ExportPdf(const common::PrintDocument& document, const QString& path) override {
    return WritePdf(document, path);
  }
  bool PrintPicture(QWidget* parent, const PagePicture& picture) override {
    return PrintThroughDialog(parent, PictureJob(picture));
  }
  void PreviewPicture(QWidget* parent, const PagePicture& picture) override {
    ShowPreview(parent, PictureJob(picture));
  }
  bool ExportPicturePdf(const PagePicture& picture, const QString& path) override {
    return WritePicturePdf(picture, path);
  }
};

}  // namespace

void InstallOutputParts() {
  static RealPrinter printer;
  Output().printer = &printer;
}

}  // namespace common::ui
