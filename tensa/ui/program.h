#pragma once
// Starts tensa's windows: its state and its first window.

#include <memory>

#include "common/ui/program.h"

namespace tensa::ui {

std::unique_ptr<common::ui::ProgramSession> StartProgram();

}  // namespace tensa::ui
