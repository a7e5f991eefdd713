#pragma once
// SEGGAINI: the Seggaini fusion temperatures under reducing conditions and
// the Tcv, for the coal and biomass and the coal-only data bases.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace kilnar::ui {

class Session;

class SeggainiWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SeggainiWindow(Session& session);

 private:
  void BuildControls();
  void Display();

  Session& session_;
  QLabel* label3_ = nullptr;
  std::array<QLineEdit*, 5> text1_{};
  std::array<QLineEdit*, 5> text2_{};
};

}  // namespace kilnar::ui
