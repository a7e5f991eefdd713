#pragma once
// The main window MASSEL: the element list with its buttons (list mode), the
// formula field (formula mode), the two mode boxes, the eight result rows with
// the molecular weight, and the symbol lookup. It shows the model's state and
// holds none of its own.

#include <QCheckBox>
#include <QMainWindow>

#include <array>
#include <functional>

#include "massel/model/massel_model.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace massel::ui {

// A check box whose caption keeps its design-time blanks (the text the program
// and its tests see) but is drawn with every run of several blanks taken as a
// line break, the way the wide caption wraps in the window.
class WrappedCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit WrappedCheckBox(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The whole box, both caption lines included, takes the click.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  QString ShownText() const;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `state` is the program's state; `onLoad` runs at load (hides the title
  // window); `onAbout` opens the About box.
  MainWindow(MasselState& state, std::function<void()> onLoad, std::function<void()> onAbout);

 private:
  void BuildControls();
  void Load();
  void Refresh();
  void SetText(QLineEdit* field, const std::string& text);
  int ChosenElement() const;

  void OnCheck1Click(bool ticked);
  void OnCheck2Click(bool ticked);
  void OnAdd();
  void OnRemove();
  void OnClearAll();
  void OnSymbolLookup();
  void OnCalculateFormula();
  void OnNameChange(int row, const QString& text);
  void OnCountChange(int row, const QString& text);

  MasselState& state_;
  std::function<void()> onAbout_;
  bool refreshing_ = false;  // true while the window writes the state into its fields

  QListWidget* list1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  std::array<QLineEdit*, kRowCount> text1_{}, text2_{}, text3_{}, text7_{};
  QLineEdit* text4_ = nullptr;
  QLineEdit* text8_ = nullptr;
  QLineEdit* text9_ = nullptr;
};

}  // namespace massel::ui
