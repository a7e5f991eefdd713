#pragma once
// Form2, the saturated steam conditions calculator: the saturation pressure at
// a temperature or the saturation temperature at a pressure, and the transfer
// of the pair into the main window.

#include <QString>
#include <QWidget>
#include <array>

#include "steam/model/saturation.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace common::ui {
class OptionButton;
}

namespace steam::ui {

class SteamProgram;

class SaturationWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SaturationWindow(SteamProgram& program);
  // Runs the window's load action, which shows the window.
  void Load();

 private:
  void BuildControls();
  void PressureUnitClicked(int unit);
  void PressureProcedure();
  void FindPressure();
  void FindTemperature();
  void Transfer();

  SteamProgram& program_;

  // Window state; none of it survives an unload. Each command runs its own
  // search direction, so no mode is kept.
  int satTempUnit_ = 0;
  int satPressUnit_ = 0;
  float satPressTyped_ = 0;
  float satTempTyped_ = 0;
  float satPressAtm_ = 0;
  float satTempK_ = 0;
  // The pressure text last written from the equation when it reached 1,000 or
  // more (its thousands comma would cut a re-read short), and that pressure.
  QString solvedPressureText_;
  float solvedPressureAtm_ = 0;

  std::array<common::ui::OptionButton*, 2> option1_{};
  std::array<common::ui::OptionButton*, kSatPressUnitCount> option3_{};
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLabel* label4Pressure_ = nullptr;
  QLabel* label4Temperature_ = nullptr;
};

}  // namespace steam::ui
