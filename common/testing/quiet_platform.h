#pragma once
// The offscreen platform warns about every window feature it lacks (raising,
// size hints); those lines would bury the harness's own output.

namespace common::testing {

// Installs a Qt message handler that drops the offscreen platform's
// "This plugin does not support ..." warnings and passes on everything else.
void QuietOffscreenWarnings();

}  // namespace common::testing
