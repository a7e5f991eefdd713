#pragma once
// A running program: its module-wide state and its windows. Starting a
// program creates one; destroying it closes every window and discards all
// state, so the next start is afresh (the scenario harness relies on that).

#include <memory>

namespace common::ui {

class ProgramSession {
 public:
  virtual ~ProgramSession() = default;
};

using ProgramStarter = std::unique_ptr<ProgramSession> (*)();

}  // namespace common::ui
