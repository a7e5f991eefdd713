// enthalpy's calc subcommand with arbitrary arguments.

#include "enthalpy/app/calc_command.h"
#include "fuzz/command_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc")};
  fuzzing::FuzzCommand(data, size, kCommands, enthalpy::app::RunCalc);
  return 0;
}
