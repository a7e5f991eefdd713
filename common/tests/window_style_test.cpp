#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <memory>

#include "common/ui/window_style.h"

namespace {

// The name of the style the platform chose: the window style's base once it
// is installed.
QString PlatformStyleName() {
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style())) return proxy->baseStyle()->name();
  return QApplication::style()->name();
}

// Threads of this process, as the kernel lists them.
qsizetype ThreadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// A group box as tall as the programs' option groups and taller, painted
// whole into a picture, with the given style (the application's when null).
QImage PaintGroupBox(int height, QStyle* style, const QString& title = QStringLiteral("Source of Ash")) {
  QGroupBox box(title);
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
  const QString platformStyle = PlatformStyleName();
  common::ui::InstallWindowStyle();
  for (int height : {60, 130, 200, 333}) {
    const qsizetype threadsBefore = ThreadCount();
    const QImage banded = PaintGroupBox(height, nullptr);
    EXPECT_EQ(ThreadCount(), threadsBefore) << "height " << height;
    std::unique_ptr<QStyle> plain(QStyleFactory::create(platformStyle));
    ASSERT_NE(plain, nullptr) << platformStyle.toStdString();
    EXPECT_EQ(banded, PaintGroupBox(height, plain.get())) << "height " << height;
    EXPECT_EQ(PaintGroupBox(height, nullptr, QString()), PaintGroupBox(height, plain.get(), QString()))
        << "untitled, height " << height;
  }
}

}  // namespace

// The menu bar's overflow icon is read when first drawn, and is then the
// platform style's own.
TEST(WindowStyle, OverflowIconsAreThePlatformStyles) {
  const QString platformStyle = PlatformStyleName();
  common::ui::InstallWindowStyle();
  std::unique_ptr<QStyle> plain(QStyleFactory::create(platformStyle));
  ASSERT_NE(plain, nullptr) << platformStyle.toStdString();
  for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon deferred = QApplication::style()->standardIcon(which);
    const QIcon own = plain->standardIcon(which);
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    for (int size : {12, 16, 32}) {
      EXPECT_EQ(deferred.pixmap(size, size).toImage(), own.pixmap(size, size).toImage()) << "size " << size;
    }
  }
}
