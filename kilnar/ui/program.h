#pragma once
// Starts kilnar's windows: its state and its first window.

#include <memory>

#include "common/ui/program.h"

namespace kilnar::ui {

std::unique_ptr<common::ui::ProgramSession> StartProgram();

}  // namespace kilnar::ui
