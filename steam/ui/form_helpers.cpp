#include "steam/ui/form_helpers.h"

#include <QPalette>

namespace steam::ui {

QLineEdit* ShadedField(const QString& name, const QColor& shade, QWidget* parent) {
  auto* field = Named(new QLineEdit(parent), name);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, shade);
  palette.setColor(QPalette::Text, Qt::black);
  field->setPalette(palette);
  return field;
}

}  // namespace steam::ui
