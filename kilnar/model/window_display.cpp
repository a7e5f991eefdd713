#include "kilnar/model/window_display.h"

#include <cmath>
#include <string_view>

#include "common/runtime/format.h"
#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/model/ash_tables.h"

namespace kilnar::model {

namespace {

constexpr std::string_view kEnterViscosity = "Enter Viscosity-->";
constexpr std::string_view kEnterTemperature = "<-- Enter Temp.";
constexpr std::string_view kUndefined = "Undefined";

bool Metric(const AshState& state) { return state.UnitSystem == kMetricUnits; }

// A held value that the windows show as "Undefined" when it is exactly 0 (or
// could not be computed).
bool Undefined(float value) { return value == 0 || !IsAvailable(value); }

// A Celsius result shown in the display unit.
double CelsiusInDisplayUnit(const AshState& state, float celsius) {
  return Metric(state) ? static_cast<double>(celsius) : ToFahrenheit(celsius);
}

// A Fahrenheit result shown in the display unit.
double FahrenheitInDisplayUnit(const AshState& state, float fahrenheit) {
  return Metric(state) ? ToCelsius(fahrenheit) : static_cast<double>(fahrenheit);
}

}  // namespace

// ---------------------------------------------------------------- main window

std::string RunningTotalText(std::span<const std::string> fieldTexts) {
  std::string total = "0";
  for (const std::string& text : fieldTexts) total = common::PlainText(common::Val(text) + common::Val(total));
  return total;
}

// ------------------------------------------ Reid/Cohen and Reid/Cohen/Varkel

ReidOpenCaptions ReidCaptionsOnOpen(const AshState& state) {
  return {Metric(state) ? "1427 Deg. C" : "2600 Deg. F", state.UnitName};
}

std::string EnteredViscosityText(const AshState& state) { return common::PlainText(state.EnteredViscosity); }

ReidDisplay DisplayReid(const AshState& state) {
  ReidDisplay d;
  d.baseAcidRatio = common::Format(state.BaseAcidRatio, "##0.##");
  d.slaggingFactor = common::Format(state.SlaggingFactor, "##0.##");
  d.foulingFactor = common::Format(state.FoulingFactor, "##0.##");
  d.silicaPercentage = common::Format(state.SilicaPercentage, "##0.#");

  if (state.SO2RemainingPct > 100) {
    d.captureSentence = kNoCaptureSentence;
  } else if (state.SO2RemainingPct <= 100) {
    d.captureSentence = kCaptureSentence;
  }

  const bool metric = Metric(state);
  d.tcv = common::Format(FahrenheitInDisplayUnit(state, state.TcvFInt), "##,##0.");
  d.tcvUnit = metric ? "Deg C" : "Deg F";
  d.tableHeading = metric ? "Temperature Deg C" : "Temperature Deg F";
  d.so2Caption = metric ? "SO2 Emission (Kg/MMKcal)" : "SO2 Emission (lb/MMBtu)";
  d.so2Unit = metric ? "Kg/MMKcal" : "lb/MMBtu";
  // Emissions in lb per million Btu become kg per million kcal by dividing by 1.8.
  const auto emission = [metric](float value) { return metric ? value / 1.8 : static_cast<double>(value); };
  d.so2Emission = common::Format(emission(state.SO2Emission), "#,##0.##");
  d.so2AfterCapture = common::Format(emission(state.SO2AfterCapture), "#,##0.##");
  d.tempAtViscosity = state.EnteredViscosity == 0
                          ? std::string(kEnterViscosity)
                          : common::Format(FahrenheitInDisplayUnit(state, state.TempAtViscosityInt), "#,###.");

  d.viscosity2600 =
      Undefined(state.VarkelViscosity2600) ? std::string(kUndefined) : common::Format(state.Viscosity2600, "##,##0.");

  for (int i = 1; i <= 8; ++i) {
    const int fahrenheit = 2800 - 100 * i;
    d.tableTemperatures[i - 1] =
        std::to_string(metric ? static_cast<int>(std::floor(ToCelsius(static_cast<float>(fahrenheit)))) : fahrenheit);
    d.viscosityTable[i - 1] = common::Format(state.ViscosityTable[i], "##,###.#");
  }
  return d;
}

ReidDisplay DisplayVarkel(const AshState& state) {
  ReidDisplay d = DisplayReid(state);
  d.captureSentence = kCaptureSentence;
  const float calcium = state.OxideWtPct[kCaO];
  const float phosphorus = state.OxideWtPct[kP2O5];
  if (Undefined(phosphorus)) {
    d.calciumPhosphorusRatio = "N/A";
  } else {
    const double molarRatio = 141.96 / 56.08;
    d.calciumPhosphorusRatio = common::Format(calcium * molarRatio / phosphorus, "#0.00#");
  }
  // The test reads the ratio back from its text, so "N/A" counts as 0.
  d.limeNoteVisible = common::Val(d.calciumPhosphorusRatio) - 1.5 < 0;
  return d;
}

// ------------------------------------------------------ Weingartner/Rhodes

WeingartnerEntries WeingartnerEntriesOnOpen(const AshState& state) {
  WeingartnerEntries e;
  e.surfaceTensionTemp = common::PlainText(state.SurfaceTensionTemp);
  // In metric units the field shows deg C with every digit of the double, so
  // that its change handler converts it back to the same held deg F.
  e.heatCapacityTemp =
      Metric(state) ? common::PlainText(ToCelsius(state.HeatCapacityTemp)) : common::PlainText(state.HeatCapacityTemp);
  e.viscosityTemp = common::PlainText(state.EnteredTemperature);
  return e;
}

WeingartnerOpenCaptions WeingartnerCaptionsOnOpen(const AshState& state) {
  return {Metric(state) ? "Between 15 Deg C and" : "Between 60 Deg F and"};
}

std::string WeingartnerViscosityText(const AshState& state) {
  // A temperature outside the range of the correlation (a term of 0 or below)
  // has no viscosity: the field asks for another temperature.
  const std::optional<double> viscosity = ViscosityAtEnteredTemperature(state);
  return viscosity ? common::PlainText(*viscosity) : std::string(kEnterTemperature);
}

double SurfaceTensionAt(const AshState& state) {
  const double celsius =
      Metric(state) ? static_cast<double>(state.SurfaceTensionTemp) : ToCelsius(state.SurfaceTensionTemp);
  return state.SurfaceTensionRef - 0.017 * celsius;
}

WeingartnerDisplay DisplayWeingartner(const AshState& state, bool surfaceTensionTempEntered) {
  WeingartnerDisplay d;
  const bool metric = Metric(state);
  d.unit = metric ? "Deg C" : "Deg F";
  d.heatCapacityUnit = metric ? "Kcal/Kg Deg C " : "Btu/lb Deg F ";
  for (int i = 0; i < 4; ++i) {
    d.reducing[i] = common::Format(state.WrDisplayA[i], "##,##0.0");
    d.oxidizing[i] = common::Format(state.WrDisplayB[i], "##,##0.0");
  }
  d.viscosity = WeingartnerViscosityText(state);
  d.tcv = Undefined(state.VarkelTcv) ? std::string(kUndefined)
                                     : common::Format(CelsiusInDisplayUnit(state, state.VarkelTcv), "#,##0.0");
  d.stickyPoint = Undefined(state.VarkelPhosphorusTcv)
                      ? std::string(kUndefined)
                      : common::Format(CelsiusInDisplayUnit(state, state.VarkelPhosphorusTcv), "#,##0.0");
  if (surfaceTensionTempEntered) {
    d.surfaceTension = common::Format(SurfaceTensionAt(state), "##,##0.0");
  } else {
    d.surfaceTension = kEnterTemperature;
    d.clearSurfaceTensionTemp = true;
  }
  // Only an exact 0 asks for the temperature again: clearing the entry makes the
  // window put 1 back and recalculate, which for a value that cannot be
  // computed at all would never end. Such a value shows an empty field.
  if (state.MeanHeatCapacity == 0) {
    d.heatCapacity = std::string(kEnterTemperature) + " ";
    d.clearHeatCapacityTemp = true;
  } else {
    d.heatCapacity = common::Format(state.MeanHeatCapacity, "#0.00");
  }
  return d;
}

// ---------------------------------------------------------------- Seggaini

SeggainiDisplay DisplaySeggaini(const AshState& state) {
  SeggainiDisplay d;
  d.unit = Metric(state) ? " Degrees C" : " Degrees F";
  for (int r = 0; r < kSeggainiResultsPerBase; ++r) {
    d.coalBiomass[r] = common::Format(CelsiusInDisplayUnit(state, state.SeggainiResult[0][r]), "#,##0.#");
    d.coalOnly[r] = common::Format(CelsiusInDisplayUnit(state, state.SeggainiResult[1][r]), "#,##0.#");
  }
  return d;
}

// ----------------------------------------------------- normalised analysis

namespace {

// The normalised basis of an option as fractions: the bases that the
// calculation leaves as fractions are copied, the others divided by 100.
Analysis AnalysisBasis(const AshState& state, int basis) {
  struct Source {
    const Analysis AshState::*values;
    bool percent;
  };
  static constexpr std::array<Source, kAnalysisBases> kSources{{
      {&AshState::OxideWtPct, false},
      {&AshState::OxideWtPct5, true},
      {&AshState::MolPctFe3Basis, false},
      {&AshState::MolPctAsFeO, true},
      {&AshState::WtPctAsFe2O3, true},
      {&AshState::MolPctAsFe2O3, false},
  }};
  const Source& source = kSources[static_cast<std::size_t>(basis)];
  Analysis result = state.*source.values;
  if (source.percent) {
    for (float& value : result) value = common::StoreSingle(value / 100.0f);
  }
  return result;
}

}  // namespace

AnalysisDisplay DisplayAnalysis(const AshState& state, int basis, const std::array<std::string, 11>& inputTexts) {
  AnalysisDisplay d;
  const Analysis shown = AnalysisBasis(state, basis);
  const auto& captions = ConstituentLabel[static_cast<std::size_t>(state.AnalysisType)];
  float asReceivedTotal = 0;
  float normalisedTotal = 0;
  for (int i = 0; i < kConstituentCount; ++i) {
    d.captions[i] = std::string(captions[i]);
    d.asReceived[i] = common::Format(common::Val(inputTexts[i]), "##0.0000");
    // The total adds the four-decimal values as they are shown.
    asReceivedTotal = common::StoreSingle(asReceivedTotal + common::Val(d.asReceived[i]));
    d.normalised[i] = common::Format(common::StoreSingle(shown[i] * 100.0), "##0.0000");
    normalisedTotal = common::StoreSingle(normalisedTotal + state.InputNorm[i]);
  }
  d.asReceivedTotal = common::Format(asReceivedTotal, "##0.0000");
  d.normalisedTotal = common::Format(normalisedTotal, "##0.0000");
  return d;
}

}  // namespace kilnar::model
