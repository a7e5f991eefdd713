#include "kilnar/app/ash_output.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "common/runtime/format.h"
#include "common/runtime/json_writer.h"

namespace kilnar::app {

namespace {

using model::AshState;

// Where a temperature unit depends on the chosen unit system.
constexpr std::string_view kDisplayUnit = "display unit";

struct Field {
  std::string_view name;
  std::string_view unit;
  std::span<const float> (*values)(const AshState&);
  bool array = false;
};

template <auto Member>
std::span<const float> One(const AshState& s) {
  return {&(s.*Member), 1};
}
template <auto Member>
std::span<const float> All(const AshState& s) {
  return {(s.*Member).data(), (s.*Member).size()};
}
// Arrays that keep element 0 unused.
template <auto Member>
std::span<const float> FromOne(const AshState& s) {
  return std::span<const float>((s.*Member).data(), (s.*Member).size()).subspan(1);
}
template <int Base>
std::span<const float> SeggainiBase(const AshState& s) {
  return {s.SeggainiResult[Base].data(), s.SeggainiResult[Base].size()};
}

// Every held result, in the order of the calculation.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"HeatContentBtu", "Btu/lb", One<&AshState::HeatContentBtu>},
      {"SulfurDry", "% dry", One<&AshState::SulfurDry>},
      {"EnteredViscosity", "poise", One<&AshState::EnteredViscosity>},
      {"EnteredTemperature", kDisplayUnit, One<&AshState::EnteredTemperature>},
      {"HeatCapacityTemp", "deg F", One<&AshState::HeatCapacityTemp>},
      {"SurfaceTensionTemp", "as typed", One<&AshState::SurfaceTensionTemp>},
      {"ProximateNorm", "%", All<&AshState::ProximateNorm>, true},
      {"InputNorm", "%", All<&AshState::InputNorm>, true},
      {"OxideMass", "proportion", All<&AshState::OxideMass>, true},
      {"OxideWtPct", "fraction", All<&AshState::OxideWtPct>, true},
      {"OxideWtPct7", "%", All<&AshState::OxideWtPct7>, true},
      {"OxideWtPct5", "%", All<&AshState::OxideWtPct5>, true},
      {"WtPctFe3Basis", "%", All<&AshState::WtPctFe3Basis>, true},
      {"MolPctFe3Basis", "fraction", All<&AshState::MolPctFe3Basis>, true},
      {"WtPctAsFeO", "%", All<&AshState::WtPctAsFeO>, true},
      {"MolPctAsFeO", "%", All<&AshState::MolPctAsFeO>, true},
      {"WtPctAsFe2O3", "%", All<&AshState::WtPctAsFe2O3>, true},
      {"MolPctAsFe2O3", "fraction", All<&AshState::MolPctAsFe2O3>, true},
      {"RcSiO2", "%", One<&AshState::RcSiO2>},
      {"RcAl2O3", "%", One<&AshState::RcAl2O3>},
      {"RcTiO2", "%", One<&AshState::RcTiO2>},
      {"RcFe2O3", "%", One<&AshState::RcFe2O3>},
      {"RcCaO", "%", One<&AshState::RcCaO>},
      {"RcMgO", "%", One<&AshState::RcMgO>},
      {"RcNa2O", "%", One<&AshState::RcNa2O>},
      {"RcK2O", "%", One<&AshState::RcK2O>},
      {"RcP2O5", "%", One<&AshState::RcP2O5>},
      {"SilicaPercentage", "%", One<&AshState::SilicaPercentage>},
      {"SilicaAluminaRatio", "ratio", One<&AshState::SilicaAluminaRatio>},
      {"BaseContent", "%", One<&AshState::BaseContent>},
      {"TcvF", "deg F", One<&AshState::TcvF>},
      {"TcvFInt", "deg F", One<&AshState::TcvFInt>},
      {"BaseSum", "Varkel base, %", One<&AshState::BaseSum>},
      {"AcidSum", "Varkel SiO2/Al2O3 ratio", One<&AshState::AcidSum>},
      {"BaseAcidRatio", "ratio", One<&AshState::BaseAcidRatio>},
      {"SlaggingFactor", "RS", One<&AshState::SlaggingFactor>},
      {"FoulingFactor", "RF", One<&AshState::FoulingFactor>},
      {"Na2OEquivalent", "%", One<&AshState::Na2OEquivalent>},
      {"LnViscosity2600", "ln poise", One<&AshState::LnViscosity2600>},
      {"Viscosity2600", "poise", One<&AshState::Viscosity2600>},
      {"AshPerMillionBtu", "lb/MMBtu", One<&AshState::AshPerMillionBtu>},
      {"SO2Emission", "lb/MMBtu", One<&AshState::SO2Emission>},
      {"SO2RemainingPct", "%", One<&AshState::SO2RemainingPct>},
      {"SO2RemainingRounded", "%", One<&AshState::SO2RemainingRounded>},
      {"SO2CapturedPct", "%", One<&AshState::SO2CapturedPct>},
      {"SO2AfterCapture", "lb/MMBtu", One<&AshState::SO2AfterCapture>},
      {"ViscosityTable", "poise at 2700..2000 deg F", FromOne<&AshState::ViscosityTable>, true},
      {"ViscosityIntercept", "", One<&AshState::ViscosityIntercept>},
      {"TempAtViscosity", "deg F", One<&AshState::TempAtViscosity>},
      {"TempAtViscosityInt", "deg F", One<&AshState::TempAtViscosityInt>},
      {"WrFusionA", "deg F", All<&AshState::WrFusionA>, true},
      {"WrFusionB", "deg F", All<&AshState::WrFusionB>, true},
      {"WrDisplayA", kDisplayUnit, All<&AshState::WrDisplayA>, true},
      {"WrDisplayB", kDisplayUnit, All<&AshState::WrDisplayB>, true},
      {"SurfaceTensionRef", "dyne/cm", One<&AshState::SurfaceTensionRef>},
      {"VarkelViscosity2600", "poise", One<&AshState::VarkelViscosity2600>},
      {"VarkelTcv", "deg C", One<&AshState::VarkelTcv>},
      {"VarkelPhosphorusTcv", "deg C", One<&AshState::VarkelPhosphorusTcv>},
      {"ViscosityTerm", "", One<&AshState::ViscosityTerm>},
      {"MeanHeatCapacity", "Btu/lb deg F", One<&AshState::MeanHeatCapacity>},
      {"SeggainiSilicaRatio", "ratio", One<&AshState::SeggainiSilicaRatio>},
      {"SeggainiBaseRatio", "ratio", One<&AshState::SeggainiBaseRatio>},
      {"SeggainiAcids", "fraction", One<&AshState::SeggainiAcids>},
      {"SeggainiBases", "fraction", One<&AshState::SeggainiBases>},
      {"SeggainiAlumSilica", "ratio", One<&AshState::SeggainiAlumSilica>},
  };
  return fields;
}

std::string Shown(float value, std::string_view missing) {
  return model::IsAvailable(value) ? common::PlainText(value) : std::string(missing);
}

std::string UnitText(std::string_view unit, const AshState& state) {
  if (unit != kDisplayUnit) return std::string(unit);
  return state.UnitSystem == model::kMetricUnits ? "deg C" : "deg F";
}

// The results that `batch` lists, after the file and the ash source.
struct Column {
  std::string_view name;
  float (*value)(const AshState&);
};

template <auto Member>
float Scalar(const AshState& s) {
  return s.*Member;
}
template <auto Member, int Index>
float Element(const AshState& s) {
  return (s.*Member)[Index];
}
template <int Result>
float CoalAndBiomass(const AshState& s) {
  return s.SeggainiResult[0][Result];
}

constexpr std::array<Column, 19> kColumns = {{
    {"SilicaPercentage", Scalar<&AshState::SilicaPercentage>},
    {"TcvF", Scalar<&AshState::TcvF>},
    {"Viscosity2600", Scalar<&AshState::Viscosity2600>},
    {"BaseAcidRatio", Scalar<&AshState::BaseAcidRatio>},
    {"SlaggingFactor", Scalar<&AshState::SlaggingFactor>},
    {"FoulingFactor", Scalar<&AshState::FoulingFactor>},
    {"WrFusionA0", Element<&AshState::WrFusionA, 0>},
    {"WrFusionA1", Element<&AshState::WrFusionA, 1>},
    {"WrFusionA2", Element<&AshState::WrFusionA, 2>},
    {"WrFusionA3", Element<&AshState::WrFusionA, 3>},
    {"WrFusionB0", Element<&AshState::WrFusionB, 0>},
    {"WrFusionB1", Element<&AshState::WrFusionB, 1>},
    {"WrFusionB2", Element<&AshState::WrFusionB, 2>},
    {"WrFusionB3", Element<&AshState::WrFusionB, 3>},
    {"SeggainiIDT", CoalAndBiomass<0>},
    {"SeggainiST", CoalAndBiomass<1>},
    {"SeggainiHT", CoalAndBiomass<2>},
    {"SeggainiFT", CoalAndBiomass<3>},
    {"SeggainiTcv", CoalAndBiomass<4>},
}};

// CSV quoting: a field with a comma, quote or line break is quoted.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string AshJson(const AshState& state) {
  common::JsonWriter json;
  json.BeginObject();
  json.Key("AnalysisType").Value(static_cast<int>(state.AnalysisType));
  json.Key("UnitSystem").Value(static_cast<int>(state.UnitSystem));
  json.Key("UnitName").Value(state.UnitName);
  json.Key("AshSourceName").Value(state.AshSourceName);
  json.Key("InputValues").Array(state.InputValues);
  for (const Field& field : Fields()) {
    const std::span<const float> values = field.values(state);
    json.Key(field.name);
    if (field.array) {
      json.Array(values.data(), values.size());
    } else {
      json.Value(values[0]);
    }
  }
  json.Key("SeggainiResult").BeginArray();
  json.Array(SeggainiBase<0>(state).data(), model::kSeggainiResultsPerBase);
  json.Array(SeggainiBase<1>(state).data(), model::kSeggainiResultsPerBase);
  json.EndArray();
  json.Key("SeggainiTerms").Array(FromOne<&AshState::SeggainiTerms>(state).data(), model::kSeggainiTermCount);
  json.EndObject();
  return json.Text();
}

std::string AshSummary(const AshState& state) {
  std::string out;
  auto line = [&](std::string_view name, std::span<const float> values, std::string_view unit) {
    char head[40];
    std::snprintf(head, sizeof head, "%-22.*s", static_cast<int>(name.size()), name.data());
    out += head;
    for (float value : values) out += ' ' + Shown(value, "not available");
    if (!unit.empty()) out += "  " + std::string(unit);
    out += '\n';
  };
  out += "Ash source             " + (state.AshSourceName.empty() ? std::string("not chosen") : state.AshSourceName) +
         '\n';
  out += "Units                  " + std::string(state.UnitSystem == model::kMetricUnits ? "metric" : "English") +
         '\n';
  for (const Field& field : Fields()) line(field.name, field.values(state), UnitText(field.unit, state));
  line("SeggainiResult coal and biomass (IDT ST HT FT Tcv)", SeggainiBase<0>(state), "deg C");
  line("SeggainiResult coal only (IDT ST HT FT Tcv)", SeggainiBase<1>(state), "deg C");
  return out;
}

std::string BatchHeader(bool csv) {
  std::string out = csv ? "file,AshSourceName" : "file\tAshSourceName";
  for (const Column& column : kColumns) {
    out += csv ? "," : "\t";
    out += column.name;
  }
  return out + '\n';
}

std::string BatchRow(const std::string& file, const AshState& state, bool csv) {
  std::string out;
  if (csv) {
    out = CsvField(file) + ',' + CsvField(state.AshSourceName);
    for (const Column& column : kColumns) {
      const float value = column.value(state);
      out += ',';
      if (model::IsAvailable(value)) out += common::ShortestText(value);
    }
  } else {
    out = file + '\t' + (state.AshSourceName.empty() ? std::string("-") : state.AshSourceName);
    for (const Column& column : kColumns) out += '\t' + Shown(column.value(state), "-");
  }
  return out + '\n';
}

}  // namespace kilnar::app
