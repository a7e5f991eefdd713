#include "tensa/app/commands.h"

#include <QCommandLineParser>
#include <string>

#include "common/runtime/format.h"
#include "common/runtime/json_writer.h"
#include "common/runtime/val.h"
#include "tensa/model/table.h"
#include "tensa/model/vapour.h"

namespace tensa::app {

namespace {

namespace model = tensa::model;

CommandOutput Fail(const QString& message) { return CommandOutput{2, {}, message}; }

CommandOutput Done(std::string text) { return CommandOutput{0, std::move(text), {}}; }

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool AsksForHelp(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

CommandOutput RunList(const QStringList& arguments) {
  if (AsksForHelp(arguments)) return Done(CommandsHelp().toStdString());
  if (arguments.size() > 1) return Fail(QStringLiteral("'list' takes no arguments"));
  std::string out;
  for (int n = 0; n < model::ElementCount(); ++n) {
    if (n < 10) out += ' ';
    out += std::to_string(n) + "  " + std::string(model::Element(n).name) + '\n';
    for (int k = 1; k <= model::CompoundCount(n); ++k) {
      const model::CompoundRecord& compound = model::Compound(n, k);
      out += "      " + std::to_string(k) + "  " + std::string(compound.name) + " (" + std::string(compound.formula) +
             ")\n";
    }
  }
  return Done(out);
}

}  // namespace

QStringList SeparatePositionals(const QStringList& arguments) {
  static const QStringList kValued{QStringLiteral("--compound"), QStringLiteral("--temp-unit"),
                                   QStringLiteral("--pressure-unit"), QStringLiteral("--out")};
  QStringList options{arguments.first()};
  QStringList positionals;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {
      positionals += arguments.mid(i + 1);
      break;
    }
    if (kValued.contains(argument) && i + 1 < arguments.size()) {
      options << argument << arguments[++i];
    } else if (argument.startsWith('-') && !common::IsNumeric(argument.toStdString())) {
      options << argument;
    } else {
      positionals << argument;
    }
  }
  return options + QStringList{QStringLiteral("--")} + positionals;
}

namespace {

std::optional<int> ParseElement(const QString& text) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  if (isNumber) {
    if (number >= 0 && number < model::ElementCount()) return number;
    return std::nullopt;
  }
  return model::FindElement(text.toStdString());
}

std::optional<int> ParseCompound(int element, const QString& text) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  if (isNumber) {
    if (number >= 1 && number <= model::CompoundCount(element)) return number;
    return std::nullopt;
  }
  return model::FindCompound(element, text.toStdString());
}

std::optional<int> ParseTemperatureUnit(const QString& text) {
  const QString unit = text.toUpper();
  if (unit == QLatin1String("C")) return model::kCelsius;
  if (unit == QLatin1String("F")) return model::kFahrenheit;
  if (unit == QLatin1String("K")) return model::kKelvin;
  if (unit == QLatin1String("R")) return model::kRankine;
  return std::nullopt;
}

const model::PressureUnit* ParsePressureUnit(const QString& text) {
  for (const model::PressureUnit& unit : model::kPressureUnits) {
    if (text.compare(Q(unit.key), Qt::CaseInsensitive) == 0) return &unit;
  }
  return nullptr;
}

std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

void AddSelectionOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({
      QCommandLineOption(QStringLiteral("compound"), QStringLiteral("compound number or name"), QStringLiteral("K")),
      QCommandLineOption(QStringLiteral("temp-unit"), QStringLiteral("C, F, K or R"), QStringLiteral("UNIT"),
                         QStringLiteral("C")),
      QCommandLineOption(QStringLiteral("pressure-unit"), QStringLiteral("mmHg, atm, psi, inHg, kgm2 or ftH2O"),
                         QStringLiteral("UNIT"), QStringLiteral("mmHg")),
  });
}

std::optional<QString> ReadSelection(const QCommandLineParser& parser, const QString& command,
                                     SelectionRequest& request) {
  QStringList values = parser.positionalArguments();
  if (values.isEmpty()) return QStringLiteral("%1 needs an element (number or name)").arg(command);
  const QString elementText = values.takeFirst();
  const std::optional<int> element = ParseElement(elementText);
  if (!element) return QStringLiteral("unknown element '%1'").arg(elementText);

  const QString tempText = parser.value(QStringLiteral("temp-unit"));
  const std::optional<int> temperatureUnit = ParseTemperatureUnit(tempText);
  if (!temperatureUnit) return QStringLiteral("unknown temperature unit '%1'").arg(tempText);
  const QString pressureText = parser.value(QStringLiteral("pressure-unit"));
  const model::PressureUnit* pressureUnit = ParsePressureUnit(pressureText);
  if (pressureUnit == nullptr) return QStringLiteral("unknown pressure unit '%1'").arg(pressureText);

  model::Selection& selection = request.selection;
  selection.temperatureUnit = *temperatureUnit;
  selection.pressureUnit = pressureUnit->index;
  model::PickElement(selection, *element);
  if (parser.isSet(QStringLiteral("compound"))) {
    const QString compoundText = parser.value(QStringLiteral("compound"));
    const std::optional<int> compound = ParseCompound(*element, compoundText);
    if (!compound) return QStringLiteral("unknown compound '%1' of %2").arg(compoundText, Q(model::Element(*element).name));
    selection.compoundMode = 1;
    model::PickCompound(selection, *compound);
  }

  if (values.size() > model::kRowCount) {
    return QStringLiteral("at most %1 temperatures, got %2").arg(model::kRowCount).arg(values.size());
  }
  for (qsizetype row = 0; row < values.size(); ++row) {
    const std::optional<float> celsius = model::ReadTemperature(values[row].toStdString(), *temperatureUnit);
    if (!celsius) return QStringLiteral("temperature '%1' is not a number").arg(values[row]);
    model::EnterTemperature(selection, static_cast<int>(row), *celsius);
    request.filled[row] = true;
  }
  return std::nullopt;
}

namespace {

CommandOutput RunCalc(const QStringList& arguments) {
  if (AsksForHelp(arguments)) return Done(CommandsHelp().toStdString());
  QCommandLineParser parser;
  AddSelectionOptions(parser);
  const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("write JSON"));
  parser.addOption(jsonOption);
  if (!parser.parse(SeparatePositionals(arguments))) return Fail(parser.errorText());

  const QStringList values = parser.positionalArguments().mid(1);
  SelectionRequest request;
  if (const std::optional<QString> problem = ReadSelection(parser, QStringLiteral("calc"), request)) return Fail(*problem);
  if (values.isEmpty()) return Fail(QStringLiteral("calc needs at least one temperature"));
  model::Selection& selection = request.selection;
  const std::array<bool, model::kRowCount>& filled = request.filled;
  const int element = selection.element;
  const int temperatureUnit = selection.temperatureUnit;
  const model::Recalculation result = model::Recalculate(selection, filled);
  const bool isCompound = model::UsesCompound(selection);
  const model::EquationRecord active = model::ActiveRecord(selection);
  const std::string name(isCompound ? model::Compound(element, selection.compound).name : model::Element(element).name);
  const std::string symbol(isCompound ? model::Compound(element, selection.compound).formula
                                      : model::Element(element).symbol);

  if (parser.isSet(jsonOption)) {
    common::JsonWriter json;
    json.BeginObject();
    json.Key("name").Value(name).Key("symbol").Value(symbol).Key("form").Value(active.form);
    json.Key("A").Value(selection.a).Key("B").Value(selection.b).Key("C").Value(selection.c);
    json.Key("rows").BeginArray();
    for (qsizetype row = 0; row < values.size(); ++row) {
      const std::optional<model::RowResult>& cell = result.rows[row];
      json.BeginObject();
      json.Key("celsius").Value(selection.temperatures[row]);
      json.Key("pressure");
      cell ? json.Value(cell->pressure) : json.Null();
      json.Key("text").Value(cell ? cell->text : std::string());
      json.Key("outOfRange").Value(selection.rangeFlags[row] == 1);
      json.EndObject();
    }
    json.EndArray().EndObject();
    return Done(json.Text());
  }

  std::string out = name + " (" + symbol + ")\n";
  out += std::string(result.captions.equation) + "\n";
  out += "A = " + common::Format(selection.a, "##.###") + "   B = " + common::Format(selection.b, "#,###,###.###") +
         "   C = " + common::Format(selection.c, "####.###") + "\n";
  out += result.boilingCaption + " " + result.boilingText + "\n";
  const std::string unitName(model::TemperatureUnitName(temperatureUnit));
  out += PaddedTo("Temperature (" + unitName + ")", 28) + "Vapor pressure (" + selection.pressureUnitName + ")\n";
  for (qsizetype row = 0; row < values.size(); ++row) {
    const std::optional<model::RowResult>& cell = result.rows[row];
    std::string line = PaddedTo(values[row].toStdString(), 28) + PaddedTo(cell ? cell->text : "no result", 16);
    if (selection.rangeFlags[row] == 1) line += "outside the applicable range";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return Done(out);
}

}  // namespace

QString CommandsHelp() {
  return QStringLiteral(
      "  list                               element numbers and names, with their compounds\n"
      "  calc ELEMENT [--compound K] [--temp-unit C|F|K|R]\n"
      "       [--pressure-unit mmHg|atm|psi|inHg|kgm2|ftH2O] [--json] T [T ...]\n"
      "                                     vapour pressure at up to 5 temperatures; ELEMENT and K\n"
      "                                     are numbers or names; temperatures in the given unit;\n"
      "                                     --json gives name, symbol, form (equation 1 to 5), A, B,\n"
      "                                     C and rows of celsius, pressure (null: no result), text\n"
      "                                     and outOfRange\n"
      "  plot ELEMENT [--compound K] [--temp-unit C|F|K|R]\n"
      "       [--pressure-unit mmHg|atm|psi|inHg|kgm2|ftH2O] --out FILE.png|FILE.svg [T ...]\n"
      "                                     the vapour pressure chart as a picture, the\n"
      "                                     temperatures marked on the curve\n");
}

CommandOutput RunCommand(const QStringList& arguments) {
  if (arguments.first() == QLatin1String("list")) return RunList(arguments);
  return RunCalc(arguments);
}

}  // namespace tensa::app
