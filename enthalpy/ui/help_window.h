#pragma once
// The help window HELP: how to use the program; its Close button unloads it.

#include <QWidget>

namespace enthalpy::ui {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
};

}  // namespace enthalpy::ui
