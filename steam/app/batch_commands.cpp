#include "steam/app/batch_commands.h"

#include <QCommandLineParser>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/runtime/batch.h"
#include "common/runtime/json_writer.h"
#include "common/runtime/record.h"
#include "common/runtime/val.h"
#include "common/ui/app_main.h"
#include "common/ui/batch_command.h"
#include "common/ui/option_texts.h"
#include "steam/app/steam_commands.h"
#include "steam/model/steam_case.h"

namespace steam::app {

const char kBatchHelp[] =
    "  batch [FILE.csv] [--jsonl]\n"
    "        many cases of calc: CSV from the file or standard input, a header row\n"
    "        naming the columns pressure, steam-temp, feed-temp and units (a missing\n"
    "        units column is kcal); every result of calc --json as CSV (arrays as\n"
    "        NAME0, NAME1, ...) or, with --jsonl, one JSON object a line. A case\n"
    "        without results gives an empty row and one line on stderr naming its\n"
    "        row (the header is row 1), and exit status 1 at the end\n"
    "  table --pressure FROM:TO:STEP --steam-temp FROM:TO:STEP --feed-temp T\n"
    "        [--units btu|kcal|kj] [--jsonl]\n"
    "        the same CSV for every pressure and steam temperature of the grid,\n"
    "        the steam temperature varying fastest\n";

namespace {

const QString kProgram = QStringLiteral("steam");

int Fail(const QString& message) { return common::ui::UsageError(kProgram, message); }

constexpr common::BatchColumn kColumns[] = {
    {kCalcOptionNames[kPressureOption], true},
    {kCalcOptionNames[kSteamTempOption], true},
    {kCalcOptionNames[kFeedTempOption], true},
    {kCalcOptionNames[kUnitsOption], false},
};

std::optional<std::string> RunCase(common::CaseTexts texts, common::BatchFormat, common::Record& record) {
  CalcTexts calcTexts;
  std::copy(texts.begin(), texts.end(), calcTexts.begin());
  CalcCase input;
  if (std::optional<std::string> error = ReadCalcCase(calcTexts, input)) return error;
  return CalcRecord(input, record);
}

// A case with results, for the names of the CSV columns.
void Shape(common::Record& record) { CalcRecord(CalcCase{10, 300, 100, kMetricKcal}, record); }

// FROM:TO:STEP as the values of an axis, FROM + i STEP up to TO. Each value
// is rounded to 12 significant digits, so that 0.1 steps give 0.3 and not
// 0.30000000000000004, the value typed for that point in calc.
std::optional<std::vector<double>> Axis(const std::string& text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::optional<double> from = common::ToDouble(std::string_view(text).substr(0, first));
  const std::optional<double> to = common::ToDouble(std::string_view(text).substr(first + 1, second - first - 1));
  const std::optional<double> step = common::ToDouble(std::string_view(text).substr(second + 1));
  if (!from || !to || !step) return std::nullopt;
  if (*from == *to) return std::vector<double>{*from};
  if (*step == 0 || (*to - *from) / *step < 0) return std::nullopt;
  const double intervals = std::floor((*to - *from) / *step * (1 + 1e-12));
  constexpr double kMaxValues = 1e7;  // a longer axis is a typing error, not a table
  if (!(intervals < kMaxValues)) return std::nullopt;
  std::vector<double> values;
  for (long i = 0; i <= static_cast<long>(intervals); ++i) {
    char text12[32];
    std::snprintf(text12, sizeof text12, "%.12g", *from + static_cast<double>(i) * *step);
    values.push_back(std::strtod(text12, nullptr));
  }
  return values;
}

}  // namespace

int RunBatch(const QStringList& arguments) {
  const common::BatchProgram program{"steam", kColumns, RunCase, Shape};
  return common::ui::RunBatchCommand(program, arguments, QStringLiteral("Usage: steam ") + QString::fromLatin1(kBatchHelp).mid(2));
}

int RunTable(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({
      {QStringLiteral("pressure"), QStringLiteral("Steam pressures, atmospheres absolute."), QStringLiteral("FROM:TO:STEP")},
      {QStringLiteral("steam-temp"), QStringLiteral("Steam temperatures."), QStringLiteral("FROM:TO:STEP")},
      {QStringLiteral("feed-temp"), QStringLiteral("Feedwater temperature."), QStringLiteral("T")},
      {QStringLiteral("units"), QStringLiteral("btu, kcal (default) or kj."), QStringLiteral("UNITS")},
      {QStringLiteral("jsonl"), QStringLiteral("One JSON object per line.")},
  });
  const QString help = QStringLiteral("Usage: steam ") + QString::fromLatin1(kBatchHelp).mid(2);
  if (std::optional<int> status = ParseCommandLine(parser, arguments, help)) return *status;

  // The feedwater temperature and units are read as calc reads them; each
  // axis as FROM:TO:STEP.
  std::array<std::string, kCalcOptionCount> values;
  CalcTexts texts;
  common::ui::ReadOptionTexts(parser, kCalcOptionNames, values, texts);
  std::array<std::vector<double>, 2> axes;
  for (const int option : {kPressureOption, kSteamTempOption}) {
    if (!texts[option]) continue;
    std::optional<std::vector<double>> axis = Axis(values[option]);
    if (!axis) {
      return Fail(QStringLiteral("--%1: '%2' is not FROM:TO:STEP (a step towards TO, at most 10000000 values)")
                      .arg(QString::fromLatin1(kCalcOptionNames[option]), QString::fromStdString(values[option])));
    }
    axes[option == kPressureOption ? 0 : 1] = std::move(*axis);
    texts[option] = "1";
  }
  CalcCase base;
  if (std::optional<std::string> error = ReadCalcCase(texts, base)) return Fail(QString::fromStdString(*error));
  const std::vector<double>& pressures = axes[0];
  const std::vector<double>& steamTemps = axes[1];
  const std::size_t points = pressures.size() * steamTemps.size();
  if (points > 100'000'000) return Fail(QStringLiteral("the grid has more than 100000000 points"));

  const bool jsonLines = parser.isSet(QStringLiteral("jsonl"));
  common::Record shape;
  Shape(shape);
  const std::size_t fieldCount = common::CsvFieldCount(shape);
  std::string head;
  if (!jsonLines) common::AppendCsvHeader(shape, head);
  std::fwrite(head.data(), 1, head.size(), stdout);

  constexpr std::size_t kChunkPoints = 4096;
  const std::size_t chunks = (points + kChunkPoints - 1) / kChunkPoints;
  auto produce = [&](std::size_t chunk, common::ChunkOutput& output) {
    common::Record record;
    const std::size_t end = std::min(points, (chunk + 1) * kChunkPoints);
    for (std::size_t point = chunk * kChunkPoints; point < end; ++point) {
      CalcCase input = base;
      input.pressure = pressures[point / steamTemps.size()];
      input.steamTemp = steamTemps[point % steamTemps.size()];
      if (std::optional<std::string> error = CalcRecord(input, record)) {
        output.messages.emplace_back(point, std::move(*error));
        if (jsonLines) {
          output.text += "null\n";
        } else {
          common::AppendEmptyCsvRow(fieldCount, output.text);
        }
      } else if (jsonLines) {
        common::AppendJsonLine(record, output.text);
      } else {
        common::AppendCsvRow(record, output.text);
      }
    }
  };
  bool anyFailed = false;
  auto consume = [&](std::size_t, common::ChunkOutput& output) {
    std::fwrite(output.text.data(), 1, output.text.size(), stdout);
    if (output.messages.empty()) return;
    std::fflush(stdout);
    std::string lines;
    for (const auto& [point, message] : output.messages) {
      lines += "steam: pressure " + common::ShortestText(pressures[point / steamTemps.size()]) + ", steam-temp " +
               common::ShortestText(steamTemps[point % steamTemps.size()]) + ": " + message + '\n';
    }
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    anyFailed = true;
  };
  common::RunChunksInOrder(chunks, produce, consume);
  return common::FinishOutput("steam", stdout, stderr, anyFailed ? 1 : 0);
}

}  // namespace steam::app
