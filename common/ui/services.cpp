#include "common/ui/services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

#include "common/ui/output_library.h"

namespace common::ui {

namespace {

Services& Installed() {
  static Services services;
  return services;
}

// "Data Files (*.IN)|*.IN|All Files (*.*)|*.*" -> "Data Files (*.IN);;All Files (*.*)"
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(';', ' ');
    if (!description.contains('(')) description += QStringLiteral(" (%1)").arg(patterns);
    entries << description;
  }
  return entries.join(QStringLiteral(";;"));
}

const QString kLastFolderKey = QStringLiteral("FileDialogs/LastFolder");

// The folder of the file chosen last, while it exists.
QString LastFolder() {
  const QString folder = QSettings().value(kLastFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// Remembers the folder of a chosen file; returns the path.
QString RememberFolder(QString path) {
  if (!path.isEmpty()) QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
  return path;
}

// The program's name as a title: "kilnar" shows as "Kilnar".
QString ProgramTitle() {
  QString name = QApplication::applicationName();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

class RealMessageBox : public MessageBoxService {
 public:
  int Show(const QString& text, int flags, const QString& title) override {
    QMessageBox box;
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? ProgramTitle() : title);
    switch (flags & 0xF0) {
      case kIconStop: box.setIcon(QMessageBox::Critical); break;
      case kIconQuestion: box.setIcon(QMessageBox::Question); break;
      case kIconExclamation: box.setIcon(QMessageBox::Warning); break;
      case kIconInformation: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    switch (flags & 0x7) {
      case kOkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case kYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
      case QMessageBox::Cancel: return kResultCancel;
      case QMessageBox::Yes: return kResultYes;
      case QMessageBox::No: return kResultNo;
      default: return kResultOk;
    }
  }
};

class RealFileDialog : public FileDialogService {
 public:
  QString OpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, title, folder, QtFilter(filter));
  }
  QString SaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, title, folder, QtFilter(filter));
  }
};

// The printer of the output library, loaded when first asked for.
class OutputLibraryPrinter : public PrinterService {
 public:
  bool Print(QWidget* parent, const common::PrintDocument& document) override {
    return EnsureOutputLibraryForWindow() && Output().printer->Print(parent, document);
  }
  void Preview(QWidget* parent, const common::PrintDocument& document) override {
    if (EnsureOutputLibraryForWindow()) Output().printer->Preview(parent, document);
  }
  bool ExportPdf(const common::PrintDocument& document, const QString& path) override {
    return EnsureOutputLibraryForWindow() && Output().printer->ExportPdf(document, path);
  }
  bool PrintPicture(QWidget* parent, const PagePicture& picture) override {
    return EnsureOutputLibraryForWindow() && Output().printer->PrintPicture(parent, picture);
  }
  void PreviewPicture(QWidget* parent, const PagePicture& picture) override {
    if (EnsureOutputLibraryForWindow()) Output().printer->PreviewPicture(parent, picture);
  }
  bool ExportPicturePdf(const PagePicture& picture, const QString& path) override {
    return EnsureOutputLibraryForWindow() && Output().printer->ExportPicturePdf(picture, path);
  }
};

class RealProgramEnd : public ProgramEndService {
 public:
  void Quit() override {
    QApplication::closeAllWindows();
    QApplication::quit();
  }
};

}  // namespace

Services& CurrentServices() { return Installed(); }

void InstallServices(const Services& services) { Installed() = services; }

void InstallRealServices() {
  static RealMessageBox messageBox;
  static RealFileDialog fileDialog;
  static OutputLibraryPrinter printer;
  static RealProgramEnd programEnd;
  InstallServices(Services{&messageBox, &fileDialog, &printer, &programEnd, true});
}

int MsgBox(const QString& text, int flags, const QString& title) {
  return Installed().messageBox->Show(text, flags, title);
}
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter) {
  return RememberFolder(Installed().fileDialog->OpenFile(parent, title, LastFolder(), filter));
}
QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter) {
  return RememberFolder(Installed().fileDialog->SaveFile(parent, title, LastFolder(), filter));
}
bool PrintDocument(QWidget* parent, const common::PrintDocument& document) {
  return Installed().printer->Print(parent, document);
}
void PreviewDocument(QWidget* parent, const common::PrintDocument& document) {
  Installed().printer->Preview(parent, document);
}
bool ExportPdf(const common::PrintDocument& document, const QString& path) {
  return Installed().printer->ExportPdf(document, path);
}
bool PrintPicture(QWidget* parent, const PagePicture& picture) {
  return Installed().printer->PrintPicture(parent, picture);
}
void PreviewPicture(QWidget* parent, const PagePicture& picture) {
  Installed().printer->PreviewPicture(parent, picture);
}
bool ExportPicturePdf(const PagePicture& picture, const QString& path) {
  return Installed().printer->ExportPicturePdf(picture, path);
}
void QuitProgram() { Installed().programEnd->Quit(); }

}  // namespace common::ui
