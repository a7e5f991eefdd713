// tensa's subcommands (list, calc) with arbitrary arguments, run as tensa's
// main() runs them. A refusal also has to come with a message.

#include "common/ui/app_main.h"
#include "fuzz/command_harness.h"
#include "fuzz/fuzz_check.h"
#include "tensa/app/commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("list"), QStringLiteral("calc")};
  fuzzing::FuzzCommand(data, size, kCommands, [](const QStringList& arguments) {
    const tensa::app::CommandOutput output = tensa::app::RunCommand(arguments);
    FUZZ_CHECK(output.status == 0 || !output.error.trimmed().isEmpty(), "status %d without a message",
               output.status);
    if (output.status != 0) {
      common::ui::UsageError(QStringLiteral("tensa"), output.error);
      return output.status;  // main() shows 2 for any refusal; the command's own status is checked
    }
    common::ui::WriteOut(output.text);
    return 0;
  });
  return 0;
}
