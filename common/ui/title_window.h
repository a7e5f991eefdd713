#pragma once
// The timed title window that tensa and massel start with: four stacked bold
// bands on light yellow and a timer that opens the main window.

#include <QIcon>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "common/ui/controls.h"

namespace common::ui {

struct TitleTexts {
  QString windowTitle;
  QIcon icon;             // none for massel
  QString nameCaption;    // Label1(0)
  int namePointSize = 30;
  bool creditBeforeSubtitle = true;  // tensa: Label1(3) then Label1(1); massel: Label1(1) then Label1(3)
  QString subtitle;       // Label1(1)
};

// The credit caption of Label1(3): blanks, "Developed by", blanks, the firm, blanks, the year.
QString TitleCredit();

// The window (objectName "TITLE"). Constructing it loads it: the bands get
// their captions and Timer1 starts with 1000 ms. It is not shown yet and not
// deleted on close; the program decides both (show() it at start-up).
// From top to bottom: Label1(2) (a blank band), Label1(0), then Label1(3) and
// Label1(1) (or Label1(1) and Label1(3) when !creditBeforeSubtitle). Every band
// is bold on light yellow and all share one left edge and width; the credit
// band shows its caption in three lines, broken where its runs of blanks stand.
class TitleWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TitleWindow(const TitleTexts& texts, QWidget* parent = nullptr);
  // Timer1: started with 1000 ms when the window loads. The program connects
  // its Tick() to what a tick does (show the main window).
  ActionTimer* Timer1() const { return timer_; }
  QLabel* Label1(int index) const { return labels_[index]; }
  // Stops Timer1 (tensa's main window does this when it loads).
  void StopTimer() { timer_->SetEnabled(false); }

 private:
  ActionTimer* timer_ = nullptr;
  QLabel* labels_[4] = {};
};

}  // namespace common::ui
