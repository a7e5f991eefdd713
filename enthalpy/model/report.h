#pragma once
// The printed report of a mixture: one page listing the amounts and results.
// It prints what the window shows: the field texts, formatted again.

#include <array>
#include <cstdint>
#include <string>

#include "common/runtime/line_printer.h"
#include "enthalpy/model/gas_table.h"

namespace enthalpy::model {

struct ReportFields {
  std::array<std::string, kGasCount> amounts;  // Text3(0..11)
  std::string totalMols;                       // Text26
  std::string enthalpyLower;                   // Text4(0)
  std::string enthalpyUpper;                   // Text4(1)
  std::string enthalpyCompound;                // Text5
  std::string meanCpMixture;                   // Text2(1)
  std::string meanCpCompound;                  // Text2(0)
  float lowerTemp = 0.0f;
  float upperTemp = 0.0f;
  float latentHeat = 0.0f;
  std::int16_t unitIndex = 0;
  std::int16_t compoundIndex = 0;
};

// Writes the report and ends the document.
void PrintReport(common::LinePrinter& printer, const ReportFields& fields);

// The report as one document, ready for the printer, a preview or a PDF.
common::PrintDocument ReportDocument(const ReportFields& fields);

}  // namespace enthalpy::model
