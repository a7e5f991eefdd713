// steam's subcommands (calc, saturation) with arbitrary arguments.

#include "fuzz/command_harness.h"
#include "steam/app/steam_commands.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::StartCommandFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc"), QStringLiteral("saturation")};
  const std::optional<QStringList> arguments = fuzzing::CommandArguments(data, size, kCommands);
  if (!arguments) return 0;
  fuzzing::RunAndCheck(*arguments, [&] { return steam::app::RunCommand(*arguments); });
  return 0;
}
