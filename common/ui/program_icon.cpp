#include "common/ui/program_icon.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace common::ui {

namespace {

QColor ProgramColour(const QString& program) {
  const QString name = program.toLower();
  if (name == QLatin1String("kilnar")) return QColor(184, 74, 30);     // kiln red
  if (name == QLatin1String("tensa")) return QColor(38, 94, 168);      // blue
  if (name == QLatin1String("steam")) return QColor(22, 128, 128);     // teal
  if (name == QLatin1String("massel")) return QColor(46, 125, 50);     // green
  if (name == QLatin1String("enthalpy")) return QColor(123, 58, 150);  // purple
  return QColor(96, 96, 96);
}

QPixmap DrawIcon(const QColor& colour, const QString& letter, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF square(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
  painter.setPen(QPen(colour.darker(140), size / 32.0 + 0.5));
  painter.setBrush(colour);
  painter.drawRoundedRect(square, size * 0.18, size * 0.18);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(qMax(8, static_cast<int>(size * 0.62)));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(square, Qt::AlignCenter, letter);
  return pixmap;
}

}  // namespace

QIcon ProgramIcon(const QString& program) {
  const QString trimmed = program.trimmed();
  const QString letter = trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
  const QColor colour = ProgramColour(trimmed);
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(DrawIcon(colour, letter, size));
  return icon;
}

}  // namespace common::ui
