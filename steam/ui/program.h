#pragma once
// Starts steam's windows: its state and its first window.

#include <memory>

#include "common/ui/program.h"

namespace steam::ui {

std::unique_ptr<common::ui::ProgramSession> StartProgram();

}  // namespace steam::ui
