#include "kilnar/ui/form_parts.h"

#include <QFontMetrics>
#include <QPalette>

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

// The field's background colour, with the shades a frame drawn around it takes from it.
void SetBackground(QLineEdit* field, const QColor& colour) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Light, colour.lighter(115));
  palette.setColor(QPalette::Midlight, colour.lighter(107));
  palette.setColor(QPalette::Dark, colour.darker(150));
  palette.setColor(QPalette::Shadow, colour.darker(300));
  field->setPalette(palette);
}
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
  SetBackground(field, Qt::white);
  return field;
}

QLineEdit* MakeDisplay(QWidget* parent, const QString& name, int minimumChars) {
  QLineEdit* field = MakeField(parent, name, minimumChars);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAlignment(Qt::AlignRight);
  SetBackground(field, QColor(0xf4, 0xf1, 0xe4));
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
