#include "kilnar/model/ash_fields.h"

namespace kilnar::model {

namespace {

template <auto Member>
std::span<float> One(AshState& s) {
  return {&(s.*Member), 1};
}
template <auto Member>
std::span<float> All(AshState& s) {
  return {(s.*Member).data(), (s.*Member).size()};
}
// Arrays that keep element 0 unused.
template <auto Member>
std::span<float> FromOne(AshState& s) {
  return std::span<float>((s.*Member).data(), (s.*Member).size()).subspan(1);
}
template <int Base>
std::span<float> SeggainiBase(AshState& s) {
  return {s.SeggainiResult[Base].data(), s.SeggainiResult[Base].size()};
}

}  // namespace

const std::vector<ResultField>& ResultFields() {
  static const std::vector<ResultField> fields = {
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
      {"SeggainiTerms", "", FromOne<&AshState::SeggainiTerms>, true},
      {"SeggainiResult1", "deg C", SeggainiBase<0>, true},
      {"SeggainiResult2", "deg C", SeggainiBase<1>, true},
  };
  return fields;
}

}  // namespace kilnar::model
