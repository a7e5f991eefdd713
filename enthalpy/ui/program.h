#pragma once
// Starts enthalpy's windows: its state and its first window.

#include <memory>

#include "common/ui/program.h"

namespace enthalpy::ui {

std::unique_ptr<common::ui::ProgramSession> StartProgram();

}  // namespace enthalpy::ui
