#pragma once
// The style every program's windows are drawn in: the platform's own, with
// changes that make a window's first paint cheaper and look the same (see
// window_style.cpp): group box frames painted in bands from an image read
// without probing its format, and the menu bar's overflow icon read when first
// drawn.

namespace common::ui {

// Makes it the application's style. Call once, after the application object
// exists and before the first window is shown.
void InstallWindowStyle();

}  // namespace common::ui
