#include "steam/app/if97_command.h"

#include <QCommandLineParser>
#include <array>
#include <optional>
#include <string>

#include "common/runtime/record.h"
#include "common/ui/app_main.h"
#include "common/ui/option_texts.h"
#include "steam/app/steam_commands.h"
#include "steam/model/if97.h"
#include "steam/model/if97_case.h"
#include "steam/model/if97_comparison.h"

namespace steam::app {

namespace {

const QString kProgram = QStringLiteral("steam");

int Fail(const QString& message) { return common::ui::UsageError(kProgram, message); }

}  // namespace

int RunIf97Command(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({
      {QStringLiteral("pressure"), QStringLiteral("Pressure."), QStringLiteral("P")},
      {QStringLiteral("temperature"), QStringLiteral("Temperature."), QStringLiteral("T")},
      {QStringLiteral("pressure-unit"), QStringLiteral("MPa (default), bar, atm or psia."), QStringLiteral("UNIT")},
      {QStringLiteral("temp-unit"), QStringLiteral("K (default), C or F."), QStringLiteral("UNIT")},
      {QStringLiteral("quality"), QStringLiteral("0 saturated liquid, 1 saturated vapour (no temperature)."), QStringLiteral("X")},
      {QStringLiteral("json"), QStringLiteral("The state as JSON.")},
  });
  if (std::optional<int> status = ParseCommandLine(parser, arguments, If97CommandHelp())) return *status;
  std::array<std::string, kIf97OptionCount> values;
  If97Texts texts;
  common::ui::ReadOptionTexts(parser, kIf97OptionNames, values, texts);
  If97Case input;
  if (std::optional<std::string> error = ReadIf97Case(texts, input)) return Fail(QString::fromStdString(*error));
  if97::State state;
  if (std::optional<std::string> error = CalculateIf97(input, state)) return Fail(QString::fromStdString(*error));

  if (parser.isSet(QStringLiteral("json"))) {
    common::Record record;
    FillIf97Record(state, record);
    common::ui::WriteOut(common::RecordJson(record));
    return 0;
  }
  auto row = [](const char* label, double value, const char* unit) {
    return QStringLiteral("%1%2 %3\n").arg(QLatin1String(label), -24).arg(value, 0, 'g', 9).arg(QLatin1String(unit)).trimmed() + '\n';
  };
  QString text = QStringLiteral("%1%2\n").arg(QStringLiteral("IAPWS-IF97 region"), -24).arg(state.region);
  text += row("Pressure", state.pressure, "MPa");
  text += row("Temperature", state.temperature, "K");
  text += row("Specific volume", state.v, "m3/kg");
  text += row("Specific enthalpy", state.h, "kJ/kg");
  text += row("Internal energy", state.u, "kJ/kg");
  text += row("Specific entropy", state.s, "kJ/(kg K)");
  text += row("Isobaric heat capacity", state.cp, "kJ/(kg K)");
  common::ui::WriteOut(text);
  return 0;
}

void AddIf97Record(common::Record& record, const SteamInputs& inputs, const SteamResults& results) {
  const If97Comparison comparison = CompareWithIf97(inputs, results);
  // The echoed inputs are the held singles, written as SteamResults writes them.
  record.Key("IF97").BeginArray();
  for (int i = 0; i < kSteamResultCount; ++i) {
    if (i < kFeedEnthalpy) {
      record.Value(results[i]);
    } else {
      record.Value(comparison.if97[i]);
    }
  }
  record.EndArray();
  record.Key("DeviationPercent").Array(comparison.deviationPercent);
}

std::string If97ComparisonSection(const SteamInputs& inputs, const SteamPoint& point) {
  return If97ComparisonText(point, If97Counterparts(inputs), inputs.unitSystem);
}

QString If97CommandHelp() {
  return QStringLiteral(
      "  if97 --pressure P (--temperature T | --quality 0|1) [--pressure-unit MPa|bar|atm|psia]\n"
      "       [--temp-unit K|C|F] [--json]\n"
      "        the IAPWS-IF97 region and v, h, u, s, cp in SI units (m3/kg, kJ/kg,\n"
      "        kJ/(kg K)); --quality gives the saturated liquid (0) or vapour (1) at\n"
      "        the pressure (defaults: MPa and K)\n");
}

}  // namespace steam::app
