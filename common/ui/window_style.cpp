#include "common/ui/window_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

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

class WindowStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox || option->rect.height() <= kFrameBandRows || painter->paintEngine() == nullptr ||
        painter->paintEngine()->type() != QPaintEngine::Raster) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QRect frame = option->rect;
    for (int top = frame.top(); top <= frame.bottom(); top += kFrameBandRows) {
      painter->save();
      painter->setClipRect(QRect(frame.left(), top, frame.width(), kFrameBandRows), Qt::IntersectClip);
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      painter->restore();
    }
  }
};

}  // namespace

void InstallWindowStyle() {
  // Without a base style the proxy takes the style the platform would have
  // chosen, with its palette.
  QApplication::setStyle(new WindowStyle);
}

}  // namespace common::ui
