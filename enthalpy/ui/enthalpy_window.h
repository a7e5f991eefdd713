#pragma once
// The main window ENTHALPY: amounts of the twelve gases, the temperatures,
// units, compound of interest and latent heat switch; recalculates on every
// change and shows the results. Its menu prints, opens help and the About box.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <array>

#include "common/runtime/line_printer.h"
#include "common/ui/controls.h"
#include "enthalpy/model/mixture.h"

namespace enthalpy::ui {

class EnthalpyWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `state` is the program's mixture; it outlives the window.
  explicit EnthalpyWindow(model::MixtureInput& state, QWidget* parent = nullptr);

 signals:
  void HelpRequested();
  void AboutRequested();

 private:
  void BuildControls();
  QWidget* BuildMixturePanel(QWidget* parent);
  QWidget* BuildResultsPanel(QWidget* parent);
  void BuildMenu();
  void CompoundClick(int index);
  void UnitsClick(int index);
  void TemperatureChange();
  void AmountChange(int index);
  void Recalculate();
  common::PrintDocument Report() const;
  void PrintReport();
  void PreviewReport();
  void ExportReport();

  model::MixtureInput& state_;
  model::MixtureResult result_;

  std::array<common::ui::OptionButton*, model::kGasCount> option1_{};
  std::array<QLineEdit*, model::kGasCount> text3_{};
  std::array<QLineEdit*, model::kGasCount> text6_{};
  QLineEdit* text26_ = nullptr;
  QLineEdit* text7_ = nullptr;
  std::array<common::ui::OptionButton*, 2> option2_{};
  std::array<QLabel*, 5> label2_{};
  std::array<QLineEdit*, 2> text1_{};
  QCheckBox* check1_ = nullptr;
  std::array<QLineEdit*, 3> text4_{};
  std::array<QLabel*, 4> label6_{};
  QLabel* label5_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QLabel* label3_ = nullptr;
  std::array<QLineEdit*, 2> text2_{};
  QPushButton* command1_ = nullptr;
};

}  // namespace enthalpy::ui
