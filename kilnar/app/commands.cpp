#include "kilnar/app/commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include <QCommandLineParser>

#include "common/runtime/batch.h"
#include "common/ui/app_main.h"
#include "kilnar/app/ash_output.h"
#include "kilnar/app/entry_options.h"
#include "kilnar/io/data_file.h"
#include "kilnar/model/ash_calc.h"

namespace kilnar::app {

namespace {

const QString kProgram = QStringLiteral("kilnar");

int ParseError(const QCommandLineParser& parser) { return common::ui::UsageError(kProgram, parser.errorText()); }

// Rows go to standard output through its buffer; a message on standard error
// flushes them first, so that it follows the rows of the files before it.
void WriteRows(std::string_view rows) {
  if (!rows.empty()) std::fwrite(rows.data(), 1, rows.size(), stdout);
}

void ErrorLine(const QString& message) {
  std::fflush(stdout);
  common::ui::ErrorLine(kProgram, message);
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

  // Files are read and calculated in chunks on every core; the rows come out
  // in the order of the files, and a file's message after the rows of the
  // files named before it. Each chunk's rows go out in one write.
  constexpr qsizetype kChunkFiles = 64;
  const auto chunks = static_cast<std::size_t>((files.size() + kChunkFiles - 1) / kChunkFiles);
  auto produce = [&](std::size_t chunk, common::ChunkOutput& output) {
    const qsizetype first = static_cast<qsizetype>(chunk) * kChunkFiles;
    const qsizetype end = std::min(first + kChunkFiles, files.size());
    for (qsizetype i = first; i < end; ++i) {
      model::AshState state;
      if (auto error = io::ReadDataFile(files[i], state)) {
        // Placed by the length of the chunk's text before it.
        output.messages.emplace_back(output.text.size(), error->toStdString());
        continue;
      }
      model::CalculateAsh(state);
      output.text += BatchRow(files[i].toStdString(), state, csv);
    }
  };
  int status = 0;
  auto consume = [&](std::size_t, common::ChunkOutput& output) {
    const std::string_view text = output.text;
    std::size_t written = 0;
    for (const auto& [at, message] : output.messages) {
      WriteRows(text.substr(written, at - written));
      written = at;
      ErrorLine(QString::fromStdString(message));
      status = 1;
    }
    WriteRows(text.substr(written));
  };
  WriteRows(BatchHeader(csv));
  common::RunChunksInOrder(chunks, produce, consume);
  return common::FinishOutput(kProgram.toStdString(), stdout, stderr, status);
}

}  // namespace kilnar::app
