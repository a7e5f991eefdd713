#include "enthalpy/app/calc_command.h"

#include <QCommandLineParser>

#include "common/runtime/json_writer.h"
#include "common/ui/app_main.h"
#include "enthalpy/model/mixture.h"
#include "enthalpy/model/report.h"
#include "enthalpy/model/result_texts.h"

namespace enthalpy::app {

const char kCalcHelp[] =
    "  calc --upper T [--lower T] [--units metric|english] [--latent]\n"
    "       [--compound GAS] [--json] GAS=MOLS ...\n"
    "                         the printed report as text, or every result as JSON;\n"
    "                         GAS is H2, O2, N2, Air, CO, CO2, H2O, NO, SO2, HCl,\n"
    "                         CH4 or HBr in any case; temperatures in deg C (metric)\n"
    "                         or deg F (english); the lower one is 0 if not given\n";

namespace {

int Usage(const QString& message) { return common::ui::UsageError(QStringLiteral("enthalpy"), message); }

// What the command line fills in, the way the window's fields would hold it.
struct Entries {
  model::MixtureInput input;
  std::array<std::string, model::kGasCount> amountTexts;  // empty where no amount is given
  bool anyAmount = false;
};

// Returns an error message, or an empty text when the arguments are good.
QString ReadArguments(const QCommandLineParser& parser, Entries& entries) {
  model::MixtureInput& in = entries.input;
  const auto temperature = [&](const QString& option, float& held) -> QString {
    const QString text = parser.value(option);
    const std::optional<float> value = model::ReadEntry(text.toStdString());
    if (!value) return QStringLiteral("--%1 '%2' is not a temperature").arg(option, text);
    held = *value;
    return {};
  };
  if (!parser.isSet(QStringLiteral("upper"))) return QStringLiteral("calc needs --upper T");
  if (QString error = temperature(QStringLiteral("upper"), in.upperTemp); !error.isEmpty()) return error;
  if (parser.isSet(QStringLiteral("lower"))) {
    if (QString error = temperature(QStringLiteral("lower"), in.lowerTemp); !error.isEmpty()) return error;
  }

  const QString units = parser.value(QStringLiteral("units")).toLower();
  if (units == QLatin1String("english")) {
    in.unitIndex = model::kEnglish;
  } else if (units != QLatin1String("metric")) {
    return QStringLiteral("--units must be metric or english, not '%1'").arg(parser.value(QStringLiteral("units")));
  }
  in.includeLatent = parser.isSet(QStringLiteral("latent"));

  if (parser.isSet(QStringLiteral("compound"))) {
    const QString name = parser.value(QStringLiteral("compound"));
    const std::optional<int> row = model::FindGas(name.toStdString());
    if (!row) return QStringLiteral("unknown gas '%1' for --compound").arg(name);
    in.compoundIndex = static_cast<std::int16_t>(*row);
  }

  for (const QString& argument : parser.positionalArguments()) {
    const qsizetype equals = argument.indexOf('=');
    if (equals < 0) return QStringLiteral("'%1' is not GAS=MOLS").arg(argument);
    const QString name = argument.left(equals);
    const std::string amount = argument.mid(equals + 1).toStdString();
    const std::optional<int> row = model::FindGas(name.toStdString());
    if (!row) return QStringLiteral("unknown gas '%1'").arg(name);
    if (!entries.amountTexts[*row].empty()) return QStringLiteral("gas '%1' is given twice").arg(name);
    const std::optional<float> mols = model::ReadEntry(amount);
    if (!mols) return QStringLiteral("'%1' is not an amount of %2").arg(QString::fromStdString(amount), name);
    in.mols[*row] = *mols;
    entries.amountTexts[*row] = amount;
    entries.anyAmount = true;
  }
  return {};
}

std::string Json(const model::MixtureResult& r) {
  common::JsonWriter json;
  json.BeginObject();
  json.Key("EnthalpyLower").Value(r.enthalpyLower);
  json.Key("EnthalpyUpper").Value(r.enthalpyUpper);
  json.Key("EnthalpyCompound").Value(r.enthalpyCompound);
  json.Key("gain").Value(r.gain);
  json.Key("LatentHeat").Value(r.latentHeat);
  json.Key("TotalMols").Value(r.totalMols);
  json.Key("molPercent").BeginArray();
  for (int i = 0; i < model::kGasCount; ++i) {
    if (r.molPercent) {
      json.Value((*r.molPercent)[i]);
    } else {
      json.Null();
    }
  }
  json.EndArray();
  json.Key("meanCpCompound").Value(r.meanCpCompound);
  json.Key("meanCpMixture").Value(r.meanCpMixture);
  json.EndObject();
  return json.Text();
}

std::string Report(const Entries& entries, const model::MixtureResult& r) {
  const model::ResultTexts texts = model::FormatResults(r);
  model::ReportFields fields;
  fields.amounts = entries.amountTexts;
  if (entries.anyAmount) fields.totalMols = model::TotalMolsText(r.totalMols);
  fields.enthalpyLower = texts.enthalpyLower;
  fields.enthalpyUpper = texts.enthalpyUpper;
  fields.enthalpyCompound = texts.enthalpyCompound;
  fields.meanCpMixture = texts.meanCpMixture;
  fields.meanCpCompound = texts.meanCpCompound;
  fields.lowerTemp = entries.input.lowerTemp;
  fields.upperTemp = entries.input.upperTemp;
  fields.latentHeat = r.latentHeat;
  fields.unitIndex = entries.input.unitIndex;
  fields.compoundIndex = entries.input.compoundIndex;
  return common::RenderText(model::ReportDocument(fields));
}

}  // namespace

int RunCalc(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  parser.addOptions({
      help,
      {QStringLiteral("upper"), QStringLiteral("Upper temperature."), QStringLiteral("T")},
      {QStringLiteral("lower"), QStringLiteral("Lower temperature (0 if not given)."), QStringLiteral("T")},
      {QStringLiteral("units"), QStringLiteral("metric (deg C, kcal) or english (deg F, Btu)."),
       QStringLiteral("UNITS"), QStringLiteral("metric")},
      {QStringLiteral("latent"), QStringLiteral("Include the latent heat of the water vapour.")},
      {QStringLiteral("compound"), QStringLiteral("The compound of interest (H2 if not given)."), QStringLiteral("GAS")},
      {QStringLiteral("json"), QStringLiteral("Every result as JSON instead of the report.")},
  });
  parser.addPositionalArgument(QStringLiteral("GAS=MOLS"), QStringLiteral("Amount of a gas in kg mol or lb mol."));
  if (!parser.parse(arguments)) return Usage(parser.errorText());
  if (parser.isSet(help)) {
    common::ui::WriteOut(QStringLiteral("Usage: enthalpy ") + QString::fromLatin1(kCalcHelp).mid(2));
    return 0;
  }

  Entries entries;
  if (const QString error = ReadArguments(parser, entries); !error.isEmpty()) return Usage(error);
  const model::MixtureResult result = model::Calculate(entries.input);
  common::ui::WriteOut(parser.isSet(QStringLiteral("json")) ? Json(result) : Report(entries, result));
  return 0;
}

}  // namespace enthalpy::app
