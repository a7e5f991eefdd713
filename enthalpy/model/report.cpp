#include "enthalpy/model/report.h"

#include "common/runtime/format.h"
#include "enthalpy/model/mixture.h"

namespace enthalpy::model {

namespace {

void BlankLines(common::LinePrinter& p, int count) {
  for (int k = 0; k < count; ++k) p.EndLine();
}

// A caption, then a field's text formatted again at one column and its unit at another.
void ValueLine(common::LinePrinter& p, std::string_view caption, int valueColumn, const std::string& field,
               std::string_view pattern, int unitColumn, std::string_view unit) {
  p.Text(caption);
  p.Tab(valueColumn);
  p.Text(common::FormatText(field, pattern));
  p.Tab(unitColumn);
  p.Text(unit);
  p.EndLine();
}

}  // namespace

void PrintReport(common::LinePrinter& p, const ReportFields& f) {
  const bool english = f.unitIndex == kEnglish;
  const std::string_view energy = english ? " Btu" : " Kcal";

  p.Text("             ENTHALPY of GAS MIXTURE AT INDICATED TEMPERATURE   ");
  p.EndLine();
  p.Text("          ******************************************************");
  p.EndLine();
  p.EndLine();
  p.Tab(5);
  p.Text("Compound Name");
  p.Tab(38);
  p.Text(english ? "Lb Mols" : "Kg Mols");
  p.EndLine();
  p.Tab(38);
  p.Text("________");
  p.EndLine();
  for (int i = 0; i < kGasCount; ++i) {
    p.Tab(5);
    p.Text(kGasTable[i].displayName);
    p.Tab(40);
    p.Text(common::FormatText(f.amounts[i], "##,###.##0"));
    p.EndLine();
  }
  p.Tab(38);
  p.Text("____________");
  p.EndLine();
  p.EndLine();
  p.Tab(40);
  p.Text(common::FormatText(f.totalMols, "##,###.##0"));
  p.Tab(48);
  p.Text(english ? " Lb Mols" : " Kg Mols");
  p.EndLine();
  BlankLines(p, 2);
  if (f.latentHeat > 0.0f) {
    p.Tab(7);
    p.Text("[Note: Total Enthalpy and Enthalpy of Compound of Interest (but not the");
    p.Tab(7);
    p.Text(" mean specific heat terms) include latent heat of moisture effects.]");
    p.EndLine();
  }
  BlankLines(p, 2);

  const auto totalLine = [&](float temperature, const std::string& enthalpy) {
    const std::string caption = "  Total Enthalpy at " + common::Format(temperature, "##,###.#") + " is: ";
    ValueLine(p, caption, 35, enthalpy, "###,###,###.#", 50, energy);
  };
  totalLine(f.lowerTemp, f.enthalpyLower);
  p.EndLine();
  totalLine(f.upperTemp, f.enthalpyUpper);
  p.EndLine();

  p.Text("  The Compound of Interest is: ");
  p.Tab(40);
  p.Text(kGasTable[f.compoundIndex].displayName);
  p.EndLine();
  BlankLines(p, 2);
  ValueLine(p, "  Enthalpy Content of the Compound of Interest is: ", 55, f.enthalpyCompound, "###,###,###.#", 65,
            energy);
  p.EndLine();
  ValueLine(p, "  The Mean Specific Heat of the Mixture is:", 45, f.meanCpMixture, "##.##0", 52,
            english ? "Btu/Lb Mol-Deg F" : "Kcal/Kg Mol-Deg C");
  ValueLine(p, "  The Mean Specific Heat of the Compound of Interest is:", 58, f.meanCpCompound, "##.##0", 65,
            english ? " Btu/Lb Mol-Deg F" : " Kcal/KgMol-Deg C");
  BlankLines(p, 2);
  p.Tab(30);
  p.Text("");
  p.EndLine();
  p.Tab(35);
  p.Text("    Varkel Consultants     ");
  p.EndLine();
  p.EndDoc();
}

common::PrintDocument ReportDocument(const ReportFields& fields) {
  common::LinePrinter printer;
  PrintReport(printer, fields);
  return printer.TakeDocuments().front();
}

}  // namespace enthalpy::model
