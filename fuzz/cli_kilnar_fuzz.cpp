// kilnar's text subcommands (calc, report, batch) with arbitrary arguments;
// the data files are those of the scratch folder (see command_harness.h).
// `batch` ends with status 1 when one of its files cannot be read, as its help
// says. A PDF report is not run: it writes a file and needs a GUI application.

#include "fuzz/command_harness.h"
#include "kilnar/app/commands.h"
#include "kilnar/app/report_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QStringList kCommands{QStringLiteral("calc"), QStringLiteral("report"), QStringLiteral("batch")};
  const std::optional<QStringList> arguments = fuzzing::CommandArguments(data, size, kCommands);
  // Each file named costs a read and a full calculation; beyond a few, more
  // names only slow the search down without reaching new code.
  constexpr qsizetype kMostArguments = 8;
  if (!arguments || arguments->size() > kMostArguments) return 0;
  const QString& command = arguments->first();
  if (command == QLatin1String("calc")) {
    fuzzing::RunAndCheck(*arguments, [&] { return kilnar::app::RunCalcCommand(*arguments); });
  } else if (command == QLatin1String("batch")) {
    fuzzing::RunAndCheck(*arguments, [&] { return kilnar::app::RunBatchCommand(*arguments); }, {0, 1, 2});
  } else {
    for (const QString& argument : *arguments) {
      if (argument.startsWith(QLatin1String("--pdf"))) return 0;
    }
    fuzzing::RunAndCheck(*arguments, [&] { return kilnar::app::RunReportCommand(*arguments); });
  }
  return 0;
}
