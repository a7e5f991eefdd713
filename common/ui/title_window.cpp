#include "common/ui/title_window.h"

#include <QVBoxLayout>

namespace common::ui {

QString TitleCredit() {
  return QString(30, ' ') + QStringLiteral("Developed by") + QString(55, ' ') + QStringLiteral("Varkel Consultants") +
         QString(26, ' ') + QStringLiteral("2009");
}

TitleWindow::TitleWindow(const TitleTexts& texts, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TITLE"));
  setWindowTitle(texts.windowTitle);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    layout->addWidget(labels_[i]);
  }
  labels_[0]->setText(texts.nameCaption);
  labels_[1]->setText(texts.subtitle);
  labels_[3]->setText(TitleCredit());
  timer_ = new ActionTimer(QStringLiteral("Timer1"), this);
  timer_->SetInterval(1000);
  timer_->SetEnabled(true);
}

}  // namespace common::ui
