#include "kilnar/app/commands.h"

#include <cstdio>
#include <string>

#include <QCommandLineParser>

#include "common/ui/app_main.h"
#include "kilnar/app/ash_output.h"
#include "kilnar/app/entry_options.h"
#include "kilnar/io/data_file.h"
#include "kilnar/model/ash_calc.h"

namespace kilnar::app {

namespace {

const QString kProgram = QStringLiteral("kilnar");

int ParseError(const QCommandLineParser& parser) { return common::ui::UsageError(kProgram, parser.errorText()); }

void ErrorLine(const QString& message) {
  const QByteArray line = (kProgram + QStringLiteral(": ") + message.simplified() + '\n').toUtf8();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace

int RunCalcCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("FILE.IN"), QStringLiteral("the ash data file"));
  parser.addOption({QStringLiteral("json"), QStringLiteral("Every result as JSON.")});
  AddEntryOptions(parser);
  if (!parser.parse(arguments)) return ParseError(parser);
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) return common::ui::UsageError(kProgram, QStringLiteral("calc needs exactly one data file"));

  model::AshState state;
  if (auto error = io::ReadDataFile(files.first(), state)) return common::ui::UsageError(kProgram, *error);
  if (auto error = ApplyEntryOptions(parser, state)) return common::ui::UsageError(kProgram, *error);
  model::CalculateAsh(state);
  common::ui::WriteOut(parser.isSet(QStringLiteral("json")) ? AshJson(state) : AshSummary(state));
  return 0;
}

int RunBatchCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("FILE.IN..."), QStringLiteral("ash data files"));
  parser.addOption({QStringLiteral("csv"), QStringLiteral("Comma-separated values.")});
  if (!parser.parse(arguments)) return ParseError(parser);
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return common::ui::UsageError(kProgram, QStringLiteral("batch needs at least one data file"));
  const bool csv = parser.isSet(QStringLiteral("csv"));

  // Rows are gathered and written in blocks: one write per row would cost
  // more than the calculation.
  constexpr std::size_t kBlock = 1 << 16;
  std::string out = BatchHeader(csv);
  int status = 0;
  for (const QString& file : files) {
    model::AshState state;
    if (auto error = io::ReadDataFile(file, state)) {
      common::ui::WriteOut(out);
      out.clear();
      ErrorLine(*error);
      status = 1;
      continue;
    }
    model::CalculateAsh(state);
    out += BatchRow(file.toStdString(), state, csv);
    if (out.size() >= kBlock) {
      common::ui::WriteOut(out);
      out.clear();
    }
  }
  common::ui::WriteOut(out);
  return status;
}

}  // namespace kilnar::app
