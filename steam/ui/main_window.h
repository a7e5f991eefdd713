#pragma once
// Form1, the steam main window: the pressure and temperature converters, the
// unit choice and the steam calculator with its results.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "common/ui/output_library.h"
#include "steam/model/if97_comparison.h"
#include "steam/model/steam_properties.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common::ui {
class OptionButton;
}

namespace steam::ui {

class SteamProgram;
struct SteamProgramState;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(SteamProgram& program);

  // Runs the window's load action.
  void Load();

  // True when the English ("Btu") box is ticked.
  bool EnglishTicked() const;
  // Writes a pressure (atm) and a steam temperature into the input fields, as
  // the saturation window's transfer does; nothing is calculated.
  void ReceiveTransfer(const QString& pressureText, const QString& steamTempText);

 signals:
  // The comparison box was ticked or unticked, or the compared results changed.
  void ComparisonChanged();

 private:
  void BuildControls();
  void BuildMenu();
  void UnitChoice(int box);
  void WriteUnitLabels();
  void Convert();
  void TemperatureChanged(QLineEdit* field, float& heldF);
  void Calculate();
  void CalculateProcedure();
  void ShowResults(const SteamPoint& point);
  void ClearResults();
  // Shows or hides the IF97 comparison beside the results and the chart button.
  void ShowComparisonState();
  EnthalpyCurve CompareCurve() const;
  void ShowCompareChart();
  void PrintReport();
  void PreviewReport();
  void ExportReport();
  void ShowAbout();

  SteamProgram& program_;
  SteamProgramState& state_;

  QLineEdit* text1_ = nullptr;
  QLineEdit* text3_ = nullptr;
  std::array<common::ui::OptionButton*, kConverterUnitCount> option1_{};
  QLineEdit* text26_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QLineEdit* text27_ = nullptr;
  QLineEdit* text28_ = nullptr;
  std::array<QCheckBox*, 3> check1_{};
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QLineEdit* text6_ = nullptr;
  QLineEdit* text8_ = nullptr;
  QLineEdit* text7_ = nullptr;

  // Result fields in the order a calculation fills them, with their unit labels.
  struct ResultRow {
    QLineEdit* field = nullptr;
    QLabel* unit = nullptr;
    QLabel* comparison = nullptr;  // IF97 value and deviation, shown while comparing
    QuantityKind kind = kEnergy;
    bool temperature = false;
  };
  std::array<ResultRow, 17> results_{};
  // Unit labels of the two temperature inputs.
  QLabel* label6_ = nullptr;
  QLabel* label14_ = nullptr;

  // The IF97 comparison: its box, the chart button and window, and the last
  // calculation that the comparison labels describe.
  QCheckBox* compareBox_ = nullptr;
  QPushButton* compareChart_ = nullptr;
  QPointer<common::ui::ChartWindowBase> compareChartWindow_;
  SteamPoint lastPoint_;
  SteamInputs lastInputs_;
  bool hasResults_ = false;
};

}  // namespace steam::ui
