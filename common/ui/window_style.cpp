#include "common/ui/window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>
#include <QPixmap>
#include <memory>
#include <optional>

namespace common::ui {

namespace {

// Qt's raster engine hands a smoothly scaled picture of 96 rows or more to its
// pool of threads, a block of rows each. A group box frame is such a picture:
// its border image is stretched to the height of the box. Starting the pool
// and waking its threads for every frame costs more than drawing the frame,
// and on a first paint it delays the window by milliseconds. Painted in
// horizontal bands below that size, each band clipped out of the very same
// drawing, every pixel is computed as before and no thread is started.
constexpr int kFrameBandRows = 64;

// A standard icon read from its files when it is first drawn or measured. A
// menu bar asks for the icon of its overflow button as it is made, and reading
// that icon loads every image format plugin (SVG, JPEG, GIF, ...) to probe its
// files; the button shows only when the bar is too narrow for its menus.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which), icon_(std::make_shared<std::optional<QIcon>>()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Icon().availableSizes(mode, state); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // Copies share the icon, read once.
  const QIcon& Icon() {
    if (!icon_->has_value()) *icon_ = style_ ? style_->standardIcon(which_) : QIcon();
    return **icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  std::shared_ptr<std::optional<QIcon>> icon_;
};

// Fusion's frame of a group box: its border image, stretched over the box
// below the title. Fusion reads that image without naming its format, which
// loads every image format plugin (SVG, JPEG, GIF, ...) to probe it; read here
// once as PNG, with no probing, it draws the same frame.
const char* const kFusionGroupBoxImage = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kFusionGroupBoxTopMargin = 3;

QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

class WindowStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton) {
      return QProxyStyle::standardIcon(which, option, widget);
    }
    // The base style reads the icon; its layout direction is the application's then.
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const bool banded = option->rect.height() > kFrameBandRows && painter->paintEngine() != nullptr &&
                        painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!banded) {
      DrawGroupBoxFrame(*option, *painter, widget);
      return;
    }
    const QRect frame = option->rect;
    for (int top = frame.top(); top <= frame.bottom(); top += kFrameBandRows) {
      painter->save();
      painter->setClipRect(QRect(frame.left(), top, frame.width(), kFrameBandRows), Qt::IntersectClip);
      DrawGroupBoxFrame(*option, *painter, widget);
      painter->restore();
    }
  }

 private:
  void DrawGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
      QProxyStyle::drawPrimitive(PE_FrameGroupBox, &option, &painter, widget);
      return;
    }
    if (groupBoxImage_.isNull()) groupBoxImage_ = ReadPng(QString::fromLatin1(kFusionGroupBoxImage));
    int top = kFusionGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
      top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height());
    }
    qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxImage_);
  }

  mutable QPixmap groupBoxImage_;
};

}  // namespace

void InstallWindowStyle() {
  // Without a base style the proxy takes the style the platform would have
  // chosen, with its palette.
  QApplication::setStyle(new WindowStyle);
}

}  // namespace common::ui
