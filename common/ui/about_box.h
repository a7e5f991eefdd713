#pragma once
// The About box shared by the five programs; only the texts differ.

#include <QIcon>
#include <QString>

class QWidget;

namespace common::ui {

struct AboutTexts {
  QString formName;     // "AboutBox", or "Aboutbox" in kilnar and steam
  QString caption;      // window caption
  QString title;        // lblTitle
  QString version;      // lblVersion, blanks included
  QString description;  // lblDescription, word-wrapped
  QIcon icon;           // picIcon
};

// The credit line shown in lblDisclaimer.
QString AboutDisclaimer();

// Opens the About box, not modal: creates and loads it when it is not loaded,
// otherwise raises the one that is. Its OK button unloads it.
QWidget* ShowAboutBox(const AboutTexts& texts);

}  // namespace common::ui
