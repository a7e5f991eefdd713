#include "kilnar/ui/placement.h"

#include <QLayout>
#include <QWidget>
#include <cmath>

#include "common/runtime/single.h"

namespace kilnar::ui {

void ShrinkAway(QWidget* window, int steps) {
  // Below 3 steps the factor would be 0 or infinite (a division by zero), so
  // the window keeps its size.
  if (steps < 3) return;
  const float factor = common::StoreSingle(1.0 + 1.0 / (steps - 2));
  for (int step = 0; step < steps; ++step) {
    const QRect frame = window->geometry();
    const int height = frame.height();
    const int width = frame.width();
    const int newHeight = static_cast<int>(std::lround(height / static_cast<double>(factor)));
    const int newWidth = static_cast<int>(std::lround(width / static_cast<double>(factor)));
    window->setGeometry(frame.left() + (width - newWidth) / 2, frame.top() + (height - newHeight) / 2, newWidth,
                        newHeight);
  }
}

void ReturnAndUnload(QWidget* window, int steps) {
  // The one property the Return buttons set to 0: the minimum size, so that
  // the layout does not hold the window at its natural size while it shrinks.
  if (window->layout() != nullptr) window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  window->setMinimumSize(0, 0);
  ShrinkAway(window, steps);
  window->close();
}

}  // namespace kilnar::ui
