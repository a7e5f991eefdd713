#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <memory>

#include "common/ui/window_style.h"

namespace {

// Threads of this process, as the kernel lists them.
qsizetype ThreadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// A group box as tall as the programs' option groups and taller, painted
// whole into a picture, with the given style (the application's when null).
QImage PaintGroupBox(int height, QStyle* style) {
  QGroupBox box(QStringLiteral("Source of Ash"));
  if (style != nullptr) box.setStyle(style);
  auto* layout = new QVBoxLayout(&box);
  for (int i = 0; i < 4; ++i) layout->addWidget(new QRadioButton(QStringLiteral("Option %1").arg(i)));
  box.resize(210, height);
  QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // Widgets paint with smooth picture scaling on, which is what sends a
  // stretched frame to the thread pool.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  box.render(&painter);
  return picture;
}

TEST(WindowStyle, PaintsGroupBoxesExactlyAsThePlatformStyleWithoutStartingThreads) {
  const QString platformStyle = QApplication::style()->name();
  common::ui::InstallWindowStyle();
  for (int height : {60, 130, 200, 333}) {
    const qsizetype threadsBefore = ThreadCount();
    const QImage banded = PaintGroupBox(height, nullptr);
    EXPECT_EQ(ThreadCount(), threadsBefore) << "height " << height;
    std::unique_ptr<QStyle> plain(QStyleFactory::create(platformStyle));
    EXPECT_EQ(banded, PaintGroupBox(height, plain.get())) << "height " << height;
  }
}

}  // namespace
