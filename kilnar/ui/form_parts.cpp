#include "kilnar/ui/form_parts.h"

#include <QFontMetrics>

namespace kilnar::ui {

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, bool heading) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (heading) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

namespace {

QLineEdit* MakeField(QWidget* parent, const QString& name, int minimumChars) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  const QFontMetrics metrics(field->font());
  field->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * minimumChars + 12);
  return field;
}

}  // namespace

QLineEdit* MakeEntry(QWidget* parent, const QString& name, int minimumChars) {
  QLineEdit* field = MakeField(parent, name, minimumChars);
  field->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
  return field;
}

QLineEdit* MakeDisplay(QWidget* parent, const QString& name, int minimumChars) {
  QLineEdit* field = MakeField(parent, name, minimumChars);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAlignment(Qt::AlignRight);
  field->setStyleSheet(QStringLiteral("QLineEdit { background: #f4f1e4; }"));
  return field;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

common::ui::OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption) {
  auto* option = new common::ui::OptionButton(caption, parent);
  option->setObjectName(name);
  return option;
}

QFrame* MakeLine(QWidget* parent, const QString& name) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace kilnar::ui
