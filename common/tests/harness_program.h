#pragma once
// A small program that exercises every kind of control, seam and shared
// window the scenario harness drives. It is built into the scenario runner
// only (as program "selftest") so the harness can be tested without the
// calculators.

#include <memory>

#include "common/ui/program.h"

namespace common::tests {

std::unique_ptr<common::ui::ProgramSession> StartHarnessProgram();

}  // namespace common::tests
