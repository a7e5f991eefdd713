#include "common/testing/scripted_services.h"

#include <QApplication>
#include <QWidget>

#include "common/ui/chart_output.h"
#include "common/ui/printer_output.h"

namespace common::testing {

using namespace common::ui;

void ScriptedServices::Install() { InstallServices(Services{this, this, this, this, false}); }

ScriptedServices::ShownBox* ScriptedServices::OldestUnexpectedBox() {
  for (ShownBox& box : boxes_) {
    if (!box.expected) return &box;
  }
  return nullptr;
}

QStringList ScriptedServices::TakeProblems() {
  QStringList taken;
  taken.swap(problems_);
  return taken;
}

int ScriptedServices::ResultOf(const QString& button) {
  const QString word = button.toLower();
  if (word == QLatin1String("ok")) return kResultOk;
  if (word == QLatin1String("cancel")) return kResultCancel;
  if (word == QLatin1String("yes")) return kResultYes;
  if (word == QLatin1String("no")) return kResultNo;
  return 0;
}

int ScriptedServices::FirstButton(int flags) { return (flags & 7) == kYesNo ? kResultYes : kResultOk; }

bool ScriptedServices::HasButton(int flags, int result) {
  switch (flags & 7) {
    case kOkCancel: return result == kResultOk || result == kResultCancel;
    case kYesNo: return result == kResultYes || result == kResultNo;
    default: return result == kResultOk;
  }
}

int ScriptedServices::Show(const QString& text, int flags, const QString& title) {
  boxes_.push_back(ShownBox{text, flags, title, line_, false});
  if (answers_.empty()) return FirstButton(flags);
  const Queued answer = answers_.front();
  answers_.pop_front();
  if (!HasButton(flags, answer.result)) {
    problems_ << QStringLiteral("'answer %1' (line %2) does not fit the message box \"%3\" (flags %4)")
                     .arg(answer.value)
                     .arg(answer.line)
                     .arg(text)
                     .arg(flags);
    return FirstButton(flags);
  }
  return answer.result;
}

QString ScriptedServices::NextFile(const QString& title) {
  if (files_.empty()) {
    problems_ << QStringLiteral("the file dialog \"%1\" opened with no 'file' step queued").arg(title);
    return {};
  }
  const QString path = files_.front().value;
  files_.pop_front();
  return path;
}

QString ScriptedServices::OpenFile(QWidget*, const QString& title, const QString& folder, const QString&) {
  dialogFolder_ = folder;
  return NextFile(title);
}
QString ScriptedServices::SaveFile(QWidget*, const QString& title, const QString& folder, const QString&) {
  dialogFolder_ = folder;
  return NextFile(title);
}

bool ScriptedServices::Print(QWidget*, const common::PrintDocument& document) {
  printed_ += common::RenderText(document);
  return true;
}

void ScriptedServices::Preview(QWidget*, const common::PrintDocument& document) {
  printed_ += common::RenderText(document);
}

bool ScriptedServices::ExportPdf(const common::PrintDocument& document, const QString& path) {
  return WritePdf(document, path);
}

bool ScriptedServices::PrintPicture(QWidget*, const common::ui::PagePicture& picture) {
  printed_ += "[picture: " + picture.title.toStdString() + "]\n\f\n";
  return true;
}

void ScriptedServices::PreviewPicture(QWidget*, const common::ui::PagePicture& picture) {
  printed_ += "[picture: " + picture.title.toStdString() + "]\n\f\n";
}

bool ScriptedServices::ExportPicturePdf(const common::ui::PagePicture& picture, const QString& path) {
  return common::ui::WritePicturePdf(picture, path);
}

void ScriptedServices::Quit() {
  ended_ = true;
  QApplication::closeAllWindows();
}

}  // namespace common::testing
