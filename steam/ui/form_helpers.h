#pragma once
// Small helpers shared by the steam windows: named controls and shaded fields.

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <string>

namespace steam::ui {

inline const QColor kInputShade(255, 192, 192);   // light red
inline const QColor kResultShade(255, 255, 192);  // light yellow

// Names a control after the window design, index included: "Text1", "Label12(3)".
template <typename T>
T* Named(T* control, const QString& name) {
  control->setObjectName(name);
  return control;
}
inline QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// A text field with a background shade.
QLineEdit* ShadedField(const QString& name, const QColor& shade, QWidget* parent);

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace steam::ui
