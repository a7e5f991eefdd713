// steam's subcommands (calc, saturation) with arbitrary arguments.

#include "fuzz/command_harness.h"
#include "steam/app/steam_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc"), QStringLiteral("saturation")};
  fuzzing::FuzzCommand(data, size, kCommands, steam::app::RunCommand);
  return 0;
}
