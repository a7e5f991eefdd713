// massel's calc subcommand with arbitrary arguments.

#include <QCommandLineParser>

#include "common/ui/app_main.h"
#include "common/ui/program.h"
#include "fuzz/command_harness.h"
#include "massel/app/calc_command.h"
#include "massel/ui/program.h"

// The program's own option parsing (RunCommand) from its main source, with its
// main() renamed; the windows are not linked.
#define main massel_program_main
#include "massel/app/main.cpp"
#undef main

std::unique_ptr<common::ui::ProgramSession> massel::ui::StartProgram() { return nullptr; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc")};
  fuzzing::FuzzCommand(data, size, kCommands, RunCommand);
  return 0;
}
