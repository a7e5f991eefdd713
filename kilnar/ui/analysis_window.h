#pragma once
// ANALYSIS: the ash analysis as entered beside the same analysis normalised
// on one of six bases.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace common::ui {
class OptionButton;
}

namespace kilnar::ui {

class Session;

class AnalysisWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AnalysisWindow(Session& session);

 private:
  void BuildControls();
  void BasisClicked(int basis);
  void Display();

  Session& session_;
  int basis_ = 0;
  std::array<common::ui::OptionButton*, 6> option1_{};
  std::array<QLabel*, 11> label2_{};
  std::array<QLineEdit*, 22> text1_{};
  std::array<QLineEdit*, 2> text14_{};
};

}  // namespace kilnar::ui
