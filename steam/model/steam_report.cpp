#include "steam/model/steam_report.h"

#include <string>

#include "common/runtime/format.h"
#include "common/runtime/single.h"

namespace steam {

namespace {

constexpr int kValueColumn = 40;
constexpr int kUnitColumn = 50;

void DataLine(common::LinePrinter& printer, std::string_view label, const std::string& value, std::string_view unit) {
  printer.Text(label);
  printer.Tab(kValueColumn);
  printer.Text(value);
  printer.Tab(kUnitColumn);
  printer.Text(unit);
  printer.EndLine();
}

void BlankLines(common::LinePrinter& printer, int count) {
  for (int i = 0; i < count; ++i) printer.EndLine();
}

}  // namespace

void PrintSteamReport(common::LinePrinter& printer, const SteamResults& r, int unitSystem) {
  using common::Format;
  using common::StoreSingle;
  const UnitTexts& units = UnitTextsFor(unitSystem);
  const double ef = UnitFactor(kEnergy, unitSystem);
  const double vf = UnitFactor(kVolume, unitSystem);
  const double sf = UnitFactor(kEntropy, unitSystem);
  const bool english = unitSystem == kEnglish;
  // The steam and feedwater temperatures are held in deg F and converted here;
  // the saturation temperature and the superheat are already in the display unit.
  auto temperature = [&](float f) { return english ? static_cast<double>(f) : (f - 32.0) / 1.8; };
  auto energy = [&](int i) { return Format(StoreSingle(ef * r[i]), "#,###.#"); };
  auto entropy = [&](int i, std::string_view pattern) { return Format(StoreSingle(sf * r[i]), pattern); };

  printer.Text("   PROPERTIES OF STEAM AT INDICATED PRESSURE & TEMPERATURE");
  printer.EndLine();
  printer.Text(" (NOTE: ACCURACY OF SOME PROPERTIES DECLINE ABOVE 100 ATMOSPHERES)");
  printer.EndLine();
  printer.Text(std::string(61, '*'));
  printer.EndLine();
  BlankLines(printer, 1);
  DataLine(printer, "STEAM TEMPERATURE IS: ", Format(temperature(r[kSteamTemp]), "#,###.#"), units.temperature);
  DataLine(printer, "STEAM PRESSURE IS ", Format(r[kSteamPressure], "#,###.##"), "(atmospheres)");
  DataLine(printer, "FEEDWATER TEMPERATURE IS ", Format(temperature(r[kFeedTemp]), "#,###.#"), units.temperature);
  BlankLines(printer, 2);
  DataLine(printer, "THE FEEDWATER ENTHALPY IS: ", energy(kFeedEnthalpy), units.energy);
  BlankLines(printer, 1);
  DataLine(printer, "THE STEAM ENTHALPY IS: ", energy(kSteamEnthalpy), units.energy);
  DataLine(printer, "PRODUCT STEAM HAS ", Format(r[kSuperheatDegrees], "#,###.#"), units.superheat);
  DataLine(printer, "ENTHALPY GAIN ACROSS BOILER OF: ", energy(kEnthalpyGain), units.energy);
  DataLine(printer, "SATURATED STEAM TEMPERATURE: ", Format(r[kSatTemp], "#,###.#"), units.temperature);
  DataLine(printer, "SATURATED STEAM ENTHALPY IS: ", energy(kSatEnthalpy), units.energy);
  DataLine(printer, "   AND SUPERHEAT ENTHALPY OF: ", energy(kSuperheatEnthalpy), units.energy);
  BlankLines(printer, 1);
  DataLine(printer, "SATURATED LIQUID SPECIFIC VOLUME IS: ", Format(StoreSingle(vf * r[kSatLiquidVolume]), "0.######"),
           units.volume);
  DataLine(printer, "SATURATED VAPOR SPECIFIC VOLUME IS:   ", Format(StoreSingle(vf * r[kSatVapourVolume]), "#0.######"),
           units.volume);
  BlankLines(printer, 1);
  DataLine(printer, "SATURATED LIQUID ENTHALPY IS: ", energy(kSatLiquidEnthalpy), units.energy);
  DataLine(printer, "VAPORIZATION ENTHALPY IS: ", energy(kVaporizationEnthalpy), units.energy);
  DataLine(printer, "SATURATED VAPOR ENTHALPY IS: ", energy(kSatVapourEnthalpy), units.energy);
  BlankLines(printer, 1);
  DataLine(printer, "SATURATED LIQUID ENTROPY IS: ", entropy(kSatLiquidEntropy, "#,##0.###"), units.entropy);
  DataLine(printer, "VAPORIZATION ENTROPY IS: ", entropy(kVaporizationEntropy, "#,##0.###"), units.entropy);
  DataLine(printer, "SATURATED VAPOR ENTROPY IS: ", entropy(kSatVapourEntropy, "#,###.###"), units.entropy);
  BlankLines(printer, 1);
  DataLine(printer, "SATURATED LIQUID INTERNAL ENERGY IS: ", energy(kSatLiquidEnergy), units.energy);
  DataLine(printer, "SATURATED VAPOR INTERNAL ENERGY IS: ", energy(kSatVapourEnergy), units.energy);
  BlankLines(printer, 2);
  printer.Tab(20);
  printer.Text("");
  printer.EndLine();
  printer.Tab(20);
  printer.Text("    Varkel Consultants     ");
  printer.EndLine();
  printer.EndDoc();
}

common::PrintDocument SteamReportDocument(const SteamResults& results, int unitSystem) {
  common::LinePrinter printer;
  PrintSteamReport(printer, results, unitSystem);
  std::vector<common::PrintDocument> documents = printer.TakeDocuments();
  return documents.empty() ? common::PrintDocument{} : std::move(documents.front());
}

}  // namespace steam
