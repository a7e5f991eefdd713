#include "steam/app/steam_commands.h"

#include <QCommandLineParser>
#include <optional>
#include <string>

#include "common/runtime/format.h"
#include "common/runtime/json_writer.h"
#include "common/runtime/record.h"
#include "common/runtime/line_printer.h"
#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "common/ui/app_main.h"
#include "common/ui/option_texts.h"
#include "steam/app/batch_commands.h"
#include "steam/app/if97_command.h"
#include "steam/model/saturation.h"
#include "steam/model/saturation_case.h"
#include "steam/model/steam_case.h"
#include "steam/model/steam_properties.h"
#include "steam/model/steam_report.h"

namespace steam::app {

namespace {

using common::StoreSingle;

const QString kProgram = QStringLiteral("steam");

int Fail(const QString& message) { return common::ui::UsageError(kProgram, message); }

int Calc(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({
      {QStringLiteral("pressure"), QStringLiteral("Steam pressure, atmospheres absolute."), QStringLiteral("ATM")},
      {QStringLiteral("steam-temp"), QStringLiteral("Steam temperature (deg F for btu, deg C otherwise)."), QStringLiteral("T")},
      {QStringLiteral("feed-temp"), QStringLiteral("Feedwater temperature (deg F for btu, deg C otherwise)."), QStringLiteral("T")},
      {QStringLiteral("units"), QStringLiteral("btu, kcal (default) or kj."), QStringLiteral("UNITS")},
      {QStringLiteral("json"), QStringLiteral("Every result as JSON.")},
      {QStringLiteral("if97"), QStringLiteral("Add the IAPWS-IF97 values and the deviations from them.")},
  });
  if (std::optional<int> status = ParseCommandLine(parser, arguments, CommandsHelp())) return *status;
  const bool if97 = parser.isSet(QStringLiteral("if97"));
  std::array<std::string, kCalcOptionCount> values;
  CalcTexts texts;
  common::ui::ReadOptionTexts(parser, kCalcOptionNames, values, texts);
  CalcCase input;
  if (std::optional<std::string> error = ReadCalcCase(texts, input)) return Fail(QString::fromStdString(*error));
  SteamPoint point;
  if (std::optional<std::string> error = CalculateCase(input, point)) return Fail(QString::fromStdString(*error));
  if (parser.isSet(QStringLiteral("json"))) {
    common::Record record;
    FillCalcRecord(input.unitSystem, point, record);
    if (if97) AddIf97Record(record, CaseInputs(input), point.results);
    common::ui::WriteOut(common::RecordJson(record));
  } else {
    common::ui::WriteOut(common::RenderText(SteamReportDocument(point.results, input.unitSystem)));
    if (if97) common::ui::WriteOut(If97ComparisonSection(CaseInputs(input), point));
  }
  return 0;
}

int Saturation(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({
      {QStringLiteral("temperature"), QStringLiteral("Find the saturation pressure at this temperature."), QStringLiteral("T")},
      {QStringLiteral("temp-unit"), QStringLiteral("C or F (default)."), QStringLiteral("UNIT")},
      {QStringLiteral("pressure"), QStringLiteral("Find the saturation temperature at this pressure."), QStringLiteral("P")},
      {QStringLiteral("pressure-unit"), QStringLiteral("psig (default), psia, cmHg, MPa, bar, Nmm2 or atm."), QStringLiteral("UNIT")},
      {QStringLiteral("json"), QStringLiteral("The held results as JSON.")},
  });
  if (std::optional<int> status = ParseCommandLine(parser, arguments, CommandsHelp())) return *status;
  SaturationCase input;
  if (parser.isSet(QStringLiteral("temp-unit"))) {
    const std::string name = parser.value(QStringLiteral("temp-unit")).toStdString();
    const std::optional<int> unit = SatTempUnitNamed(name);
    if (!unit) return Fail(QString::fromStdString(UnknownSatTempUnitMessage(name)));
    input.tempUnit = *unit;
  }
  if (parser.isSet(QStringLiteral("pressure-unit"))) {
    const std::string name = parser.value(QStringLiteral("pressure-unit")).toStdString();
    const std::optional<int> unit = SatPressUnitNamed(name);
    if (!unit) return Fail(QString::fromStdString(UnknownSatPressUnitMessage(name)));
    input.pressUnit = *unit;
  }
  const bool byTemperature = parser.isSet(QStringLiteral("temperature"));
  if (byTemperature == parser.isSet(QStringLiteral("pressure"))) {
    return Fail(QStringLiteral("give either --temperature or --pressure"));
  }
  double value = 0;
  const QString option = byTemperature ? QStringLiteral("temperature") : QStringLiteral("pressure");
  if (std::optional<int> status = NumberOption(parser, option, value)) return *status;
  (byTemperature ? input.temperature : input.pressure) = value;

  SaturationResult result;
  if (std::optional<std::string> error = CalculateSaturation(input, result)) return Fail(QString::fromStdString(*error));
  if (parser.isSet(QStringLiteral("json"))) {
    common::Record record;
    FillSaturationRecord(result, record);
    common::ui::WriteOut(common::RecordJson(record));
  } else {
    common::ui::WriteOut(result.text);
  }
  return 0;
}

}  // namespace

std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments, const QString& help) {
  const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  parser.addOption(helpOption);
  if (!parser.parse(arguments)) return Fail(parser.errorText());
  if (parser.isSet(helpOption)) {
    common::ui::WriteOut(help);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }
  return std::nullopt;
}

std::optional<int> NumberOption(const QCommandLineParser& parser, const QString& name, double& value) {
  if (!parser.isSet(name)) return Fail(QStringLiteral("--%1 is required").arg(name));
  const QString text = parser.value(name);
  const std::optional<double> number = common::ToDouble(text.toStdString());
  if (!number) return Fail(QStringLiteral("--%1: '%2' is not a number").arg(name, text));
  value = *number;
  return std::nullopt;
}

QString CommandsHelp() {
  return QStringLiteral(
      "  calc --pressure ATM --steam-temp T --feed-temp T [--units btu|kcal|kj] [--json] [--if97]\n"
      "        the printed report as text, or every result as JSON; temperatures in\n"
      "        deg F for btu, deg C otherwise (kcal is the default); --if97 adds the\n"
      "        IAPWS-IF97 values and the deviations from them\n"
      "  saturation (--temperature T [--temp-unit C|F] |\n"
      "              --pressure P [--pressure-unit psig|psia|cmHg|MPa|bar|Nmm2|atm]) [--json]\n"
      "        the saturation pressure at a temperature, or the saturation temperature\n"
      "        at a pressure (defaults: F and psig)\n") +
         QString::fromLatin1(kBatchHelp) + If97CommandHelp();
}

int RunCommand(const QStringList& arguments) {
  const QString command = arguments.value(0);
  if (command == QLatin1String("calc")) return Calc(arguments);
  if (command == QLatin1String("saturation")) return Saturation(arguments);
  if (command == QLatin1String("if97")) return RunIf97Command(arguments);
  if (command == QLatin1String("batch")) return RunBatch(arguments);
  if (command == QLatin1String("table")) return RunTable(arguments);
  return Fail(QStringLiteral("unknown command '%1' (try --help)").arg(command));
}

bool PlotCommandDraws(const QStringList& arguments) { return arguments.first() == QLatin1String("plot"); }

QString PlotCommandHelp() {
  return QStringLiteral(
      "  plot --pressure ATM --out FILE.png|FILE.svg [--units btu|kcal|kj]\n"
      "        the steam enthalpy at that pressure from saturation to 1,500 deg F by\n"
      "        the program and by IAPWS-IF97, with the deviation, as a picture\n");
}

}  // namespace steam::app
