#pragma once
// The style every program's windows are drawn in: the platform's own, with
// one change in how a group box frame is painted (see window_style.cpp).

namespace common::ui {

// Makes it the application's style. Call once, after the application object
// exists and before the first window is shown.
void InstallWindowStyle();

}  // namespace common::ui
