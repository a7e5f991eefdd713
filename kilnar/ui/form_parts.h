#pragma once
// Small builders for the controls of kilnar's windows: every control gets the
// object name of the window design, index included ("Text1(0)", "Label9(14)").

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "common/ui/controls.h"

namespace kilnar::ui {

// "Text1" and 3 -> "Text1(3)".
QString Indexed(const char* name, int index);

// A caption label; `heading` makes it bold.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, bool heading = false);

// A text field. Display fields are read-only on a pale background and do not
// take the keyboard focus; entry fields are white.
QLineEdit* MakeEntry(QWidget* parent, const QString& name, int minimumChars = 8);
QLineEdit* MakeDisplay(QWidget* parent, const QString& name, int minimumChars = 10);

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
common::ui::OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption);

// A horizontal separating line.
QFrame* MakeLine(QWidget* parent, const QString& name);

// Finds a named control of a window (nullptr when it has none).
template <typename T>
T* Control(QWidget* window, const QString& name) {
  return window->findChild<T*>(name);
}

}  // namespace kilnar::ui
