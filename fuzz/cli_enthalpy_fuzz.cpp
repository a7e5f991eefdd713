// enthalpy's calc subcommand with arbitrary arguments.

#include "enthalpy/app/calc_command.h"
#include "fuzz/command_harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::StartCommandFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc")};
  const std::optional<QStringList> arguments = fuzzing::CommandArguments(data, size, kCommands);
  if (!arguments) return 0;
  fuzzing::RunAndCheck(*arguments, [&] { return enthalpy::app::RunCalc(*arguments); });
  return 0;
}
