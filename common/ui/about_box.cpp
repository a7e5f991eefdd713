#include "common/ui/about_box.h"

#include <QWidget>

namespace common::ui {

QString AboutDisclaimer() { return QStringLiteral("Developed by the suite's author, Varkel Consultants"); }

QWidget* ShowAboutBox(const AboutTexts& texts) {
  auto* box = new QWidget;
  box->setObjectName(texts.formName);
  box->setWindowTitle(texts.caption);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  return box;
}

}  // namespace common::ui
