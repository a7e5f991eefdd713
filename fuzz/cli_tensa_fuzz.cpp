// tensa's subcommands (list, calc) with arbitrary arguments. A refusal also
// has to come with a message.

#include "common/ui/app_main.h"
#include "fuzz/command_harness.h"
#include "fuzz/fuzz_check.h"
#include "tensa/app/commands.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::StartCommandFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("list"), QStringLiteral("calc")};
  const std::optional<QStringList> arguments = fuzzing::CommandArguments(data, size, kCommands);
  if (!arguments) return 0;
  // As tensa's main() runs it.
  fuzzing::RunAndCheck(*arguments, [&] {
    const tensa::app::CommandOutput output = tensa::app::RunCommand(*arguments);
    FUZZ_CHECK(output.status == 0 || !output.error.trimmed().isEmpty(), "status %d without a message",
               output.status);
    if (output.status != 0) return common::ui::UsageError(QStringLiteral("tensa"), output.error) + output.status - 2;
    common::ui::WriteOut(output.text);
    return 0;
  });
  return 0;
}
