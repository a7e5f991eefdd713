#pragma once
// Starts massel's windows: its state and its first window.

#include <memory>

#include "common/ui/program.h"

namespace massel::ui {

std::unique_ptr<common::ui::ProgramSession> StartProgram();

}  // namespace massel::ui
