#pragma once
// The seams between the windows and the platform: message boxes, file
// dialogs, the printer, timers and program end. Windows call these and never
// QMessageBox, QFileDialog, QPrinter or exit() directly. The application
// installs the real services; the scenario harness installs scripted ones.

#include <QString>
#include <functional>

#include "common/runtime/line_printer.h"

class QPainter;
class QRectF;
class QWidget;

namespace common::ui {

// A picture printed on one page (a chart): its title names the print job, and
// `paint` draws it into the given rectangle of the painter's device.
struct PagePicture {
  QString title;
  std::function<void(QPainter& painter, const QRectF& target)> paint;
};

// Message box flags and results.
enum MsgBoxFlags : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kYesNo = 4,
  kIconStop = 16,
  kIconQuestion = 32,
  kIconExclamation = 48,
  kIconInformation = 64,
};
enum MsgBoxResult : int { kResultOk = 1, kResultCancel = 2, kResultYes = 6, kResultNo = 7 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows a modal message box and returns the button pressed (kResultOk, ...).
  virtual int Show(const QString& text, int flags, const QString& title) = 0;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // `filter` alternates descriptions and patterns separated by '|', e.g.
  // "Data Files (*.IN)|*.IN|All Files (*.*)|*.*". The dialog starts in
  // `folder` (empty: where the platform chooses). An empty result means cancelled.
  virtual QString OpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
  virtual QString SaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Sends the document to the system printer through the print dialog.
  // Returns false when the user cancelled or printing failed.
  virtual bool Print(QWidget* parent, const common::PrintDocument& document) = 0;
  // Shows the document in a print preview.
  virtual void Preview(QWidget* parent, const common::PrintDocument& document) = 0;
  // Writes the document as a PDF file, whole or not at all. Returns false on failure.
  virtual bool ExportPdf(const common::PrintDocument& document, const QString& path) = 0;
  // The same for a picture.
  virtual bool PrintPicture(QWidget* parent, const PagePicture& picture) = 0;
  virtual void PreviewPicture(QWidget* parent, const PagePicture& picture) = 0;
  virtual bool ExportPicturePdf(const PagePicture& picture, const QString& path) = 0;
};

class ProgramEndService {
 public:
  virtual ~ProgramEndService() = default;
  // Ends the program at once, closing every window.
  virtual void Quit() = 0;
};

struct Services {
  MessageBoxService* messageBox = nullptr;
  FileDialogService* fileDialog = nullptr;
  PrinterService* printer = nullptr;
  ProgramEndService* programEnd = nullptr;
  // Timers fire by themselves only when true; the harness ticks them by hand.
  bool timersRun = true;
};

// The services in force. Installed once by main() or by the scenario harness.
Services& CurrentServices();
void InstallServices(const Services& services);
// Installs the real Qt implementations (dialogs, the printer of the output
// library, application quit).
void InstallRealServices();

// Shorthands used by the windows.
int MsgBox(const QString& text, int flags, const QString& title);
// The file dialogs start in the folder of the file chosen last in any of the
// program's dialogs, remembered per user (while that folder exists).
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter);
QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter);
bool PrintDocument(QWidget* parent, const common::PrintDocument& document);
void PreviewDocument(QWidget* parent, const common::PrintDocument& document);
bool ExportPdf(const common::PrintDocument& document, const QString& path);
bool PrintPicture(QWidget* parent, const PagePicture& picture);
void PreviewPicture(QWidget* parent, const PagePicture& picture);
bool ExportPicturePdf(const PagePicture& picture, const QString& path);
void QuitProgram();

}  // namespace common::ui
