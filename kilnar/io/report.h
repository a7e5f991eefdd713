#pragma once
// The printed ash report: the Reid/Cohen section (A), the Weingartner/Rhodes
// section (B) and the Seggaini section (C), laid out in print columns on a
// line printer. No widgets: the caller hands over the texts of the window
// fields the report quotes, and sends the finished documents to paper, the
// preview, a PDF or the plain-text rendering.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/runtime/line_printer.h"
#include "kilnar/model/ash_state.h"

namespace kilnar::io {

// What the Print menu asks for (PrintSelection).
enum ReportSelection : int {
  kReportReid = 0,         // section A with the Reid/Cohen heading
  kReportVarkel = 1,       // section A with the Reid/Cohen/Varkel heading
  kReportWeingartner = 2,  // section B
  kReportSeggaini = 3,     // section C
  kReportAll = 4,          // A (both headings), B on a new page, C as a second document
};

// The fields of the Weingartner/Rhodes window that section B quotes.
struct WeingartnerFields {
  std::string surfaceTensionTemp;  // Text10
  std::string viscosityTemp;       // Text6
  std::string viscosity;           // Text7
};

// The texts of the window fields the report quotes.
struct ReportFields {
  std::array<std::string, 11> mineral;   // main window Text1(0..10)
  std::array<std::string, 4> proximate;  // main window Text2(0..3)
  // The Weingartner/Rhodes window's fields while it is open. Without them the
  // report reads the fields as that window fills them when it opens.
  std::optional<WeingartnerFields> weingartner;
};

// The main window's fields as reading a data file leaves them: the text of
// each held input value.
ReportFields FieldsFromInputs(const model::AshState& state);

// Runs the ash calculation on `state`, then prints the sections `selection`
// asks for and ends the document(s). A selection outside 0..4 prints nothing.
void PrintReport(model::AshState& state, int selection, const ReportFields& fields,
                 common::LinePrinter& printer);

// The report as finished documents (two for kReportAll: A and B, then C).
std::vector<common::PrintDocument> BuildReport(model::AshState& state, int selection,
                                               const ReportFields& fields);

// The pages of several documents as one document, for one print job, preview
// or PDF; its text rendering equals that of the documents in turn.
common::PrintDocument JoinDocuments(const std::vector<common::PrintDocument>& documents);

}  // namespace kilnar::io
