#pragma once
// The printed steam report: the held results of the last calculation,
// converted to the chosen unit system, as one page of labelled lines.

#include "common/runtime/line_printer.h"
#include "steam/model/steam_properties.h"

namespace steam {

// Prints the report on `printer` and ends the document.
void PrintSteamReport(common::LinePrinter& printer, const SteamResults& results, int unitSystem);

// The report as a document of its own.
common::PrintDocument SteamReportDocument(const SteamResults& results, int unitSystem);

}  // namespace steam
