#pragma once
// REID and VARKEL: the Reid/Cohen results, and the same window with the
// Varkel phosphorus check. Both have the same controls under the same names.

#include <QPointer>
#include <QWidget>
#include <array>

#include "common/ui/output_library.h"

class QLabel;
class QLineEdit;

namespace kilnar::ui {

class Session;

class ReidWindow : public QWidget {
  Q_OBJECT
 public:
  // `varkel` selects the Reid/Cohen/Varkel variant (form VARKEL).
  ReidWindow(Session& session, bool varkel);

 private:
  void BuildControls();
  void Load();
  void ViscosityChanged();
  // Opens the viscosity chart, or redraws and raises it when it is open.
  void ShowViscosityChart();
  void Display();

  Session& session_;
  const bool varkel_;
  std::array<QLabel*, 26> label9_{};
  std::array<QLineEdit*, 16> text2_{};
  QLabel* label1_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QLineEdit* text6_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QPointer<common::ui::ChartWindowBase> chart_;  // the viscosity chart, while it is open
};

}  // namespace kilnar::ui
