#include "common/ui/output_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#include "common/ui/app_main.h"
#include "common/ui/services.h"

namespace common::ui {

namespace {

// The output library sits beside the library (or program) holding this code:
// lib<program>_output.so next to lib<program>_gui.so.
QString OutputLibraryPath() {
  Dl_info info{};
  QString folder = QStringLiteral(".");
  if (dladdr(reinterpret_cast<const void*>(&OutputLibraryPath), &info) != 0 && info.dli_fname != nullptr) {
    folder = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
  }
  return folder + QStringLiteral("/lib") + QCoreApplication::applicationName() + QStringLiteral("_output.so");
}

}  // namespace

OutputHooks& Output() {
  static OutputHooks hooks;
  return hooks;
}

bool EnsureOutputLibrary(QString* problem) {
  if (Output().printer != nullptr) return true;
  // Its install function fills the hooks.
  QString why;
  auto install = reinterpret_cast<void (*)()>(LoadLibraryEntry(OutputLibraryPath(), "SuiteOutputLibraryInstall", why));
  if (install == nullptr) {
    if (problem != nullptr) *problem = why;
    return false;
  }
  install();
  return Output().printer != nullptr;
}

int RunOutputCommand(const QString& program, const QStringList& arguments) {
  QString problem;
  if (!EnsureOutputLibrary(&problem) || Output().runDrawingCommand == nullptr) {
    ErrorLine(program, QStringLiteral("the output library cannot be loaded: ") + problem);
    return 1;
  }
  return Output().runDrawingCommand(arguments);
}

bool EnsureOutputLibraryForWindow() {
  QString problem;
  if (EnsureOutputLibrary(&problem)) return true;
  MsgBox(QStringLiteral("Charts and printing are not available: the output library cannot be loaded (%1).").arg(problem),
         kIconStop, QString());
  return false;
}

}  // namespace common::ui
