#pragma once
// The placement routine of the Return buttons: a window shrinks about its
// centre before it is unloaded.

class QWidget;

namespace kilnar::ui {

// Shrinks the window `steps` times by f = 1 + 1 / (steps - 2), keeping its
// centre; the moves follow each other without pauses. Nothing happens when
// steps is below 3 (the factor would be 0 or infinite).
void ShrinkAway(QWidget* window, int steps);

// Return: lets the window go below its layout's minimum size, shrinks it away
// and unloads it.
void ReturnAndUnload(QWidget* window, int steps);

}  // namespace kilnar::ui
