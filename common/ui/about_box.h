#pragma once
// The About box shared by the five programs; only the texts differ.

#include <QIcon>
#include <QString>

#include "common/ui/program_icon.h"

class QWidget;

namespace common::ui {

struct AboutTexts {
  QString formName;     // "AboutBox", or "Aboutbox" in kilnar and steam
  QString caption;      // window caption
  QString title;        // lblTitle
  QString version;      // lblVersion, blanks included
  QString description;  // lblDescription, word-wrapped
  QIcon icon;           // picIcon; when empty, the application's icon, else ProgramIcon() of the title's first word
};

// The credit line shown in lblDisclaimer: "Developed by ", the developer's
// name and professional titles, then "Varkel Consultants".
QString AboutDisclaimer();

// Opens the About box, not modal: creates and loads it when it is not loaded,
// otherwise shows and raises the one that is. Its OK button (and closing its
// window) unloads it, so the next call creates it afresh.
// Controls: picIcon, lblTitle, lblVersion, lblDescription, lblDisclaimer,
// Line1(1) and cmdOK.
QWidget* ShowAboutBox(const AboutTexts& texts);

// The same, with the box owned by `owner` (a window of the program): it is
// then deleted with its owner at the latest.
QWidget* ShowAboutBox(const AboutTexts& texts, QWidget* owner);

}  // namespace common::ui
