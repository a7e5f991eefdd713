#pragma once
// TENSA, the main window: element and compound lists, the unit choices, five
// temperature fields recalculating as typed, and the shown data of the pick.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "common/ui/controls.h"
#include "common/ui/output_library.h"
#include "tensa/model/vapour.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tensa::ui {


// What the main window asks of the running program.
struct MainWindowHooks {
  std::function<void()> stopTitleTimer;  // run when the window loads
  std::function<void()> showAbout;       // the About menu
  std::function<void()> quit;            // Exit and Quit: close every window, end the program
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(MainWindowHooks hooks, QWidget* parent = nullptr);

 private:
  void BuildControls();
  QWidget* BuildLeftColumn();
  QWidget* BuildCentreColumn();
  QWidget* BuildRightColumn();
  void Load();

  // Events.
  void OnPressureUnit(int index);
  void OnTemperatureUnit(int unit);
  void OnTemperatureText(int row);
  void SelectElement(int row);
  void SelectCompound(int row);
  void ToggleCompoundMode();
  void ShowScreen(bool compounds);  // the compound list or the element list
  void Clear();

  // Writes a calculation pass into the window.
  void Recalculate();
  void ShowPassBoilingPoint();
  void ShowCoefficients(double a, double b, double c, double minimum, double maximum, double weight);
  void SetCoefficientCaptions(const model::FormCaptions& captions);

  // The vapour pressure chart: opened by its button, redrawn with every change.
  void ShowChart();
  void RedrawChart();

  MainWindowHooks hooks_;
  model::Selection selection_;

  std::array<QLabel*, 24> label1_{};
  std::array<common::ui::ClickableLabel*, 3> label2_{};
  std::array<QLabel*, 2> label3_{};
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QPlainTextEdit* text4_ = nullptr;
  std::array<QLineEdit*, model::kRowCount> text5_{};
  std::array<QLineEdit*, model::kRowCount> text6_{};
  QLineEdit* text7_ = nullptr;
  std::array<QLineEdit*, 7> text8_{};
  QLineEdit* text9_ = nullptr;
  std::array<common::ui::OptionButton*, 9> option1_{};  // indices 0, 1, 2, 6, 7, 8
  std::array<common::ui::OptionButton*, 4> option2_{};
  std::array<common::ui::OptionButton*, model::kRowCount> marks_{};  // Option3 to Option7
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QPointer<common::ui::ChartWindowBase> chart_;
};

}  // namespace tensa::ui
