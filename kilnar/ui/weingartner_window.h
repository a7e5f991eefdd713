#pragma once
// WEINGARTNER: the Weingartner/Rhodes fusion temperatures, the Varkel Tcv and
// sticky point, and surface tension, mean heat capacity and viscosity at
// temperatures that the user enters.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace kilnar::io {
struct WeingartnerFields;
}

namespace kilnar::ui {

class Session;

class WeingartnerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WeingartnerWindow(Session& session);

  // The viscosity field (Text7) as the calculation writes it.
  void ShowViscosity();
  // The fields that the printed report quotes.
  io::WeingartnerFields ReportFields() const;

 private:
  void BuildControls();
  void Load();
  void Display();
  // Holds an entry's value and recalculates unless the window is loading;
  // returns whether it recalculated.
  bool HoldEntry(QLineEdit* field, float& held, float value);
  void SurfaceTensionTempChanged();
  void HeatCapacityTempChanged();
  void ViscosityTempChanged();

  Session& session_;
  std::array<QLineEdit*, 4> text3_{};
  std::array<QLineEdit*, 4> text4_{};
  std::array<QLabel*, 13> label9_{};
  std::array<QLabel*, 2> label10_{};
  QLineEdit* text6_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QLineEdit* text8_ = nullptr;
  QLineEdit* text9_ = nullptr;
  QLineEdit* text10_ = nullptr;
  QLineEdit* text11_ = nullptr;
  QLineEdit* text12_ = nullptr;
  QLineEdit* text13_ = nullptr;
  QLabel* label12_ = nullptr;
  QLabel* label13_ = nullptr;
  QLabel* label14_ = nullptr;
};

}  // namespace kilnar::ui
