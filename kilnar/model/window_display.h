#pragma once
// The display procedures of kilnar's windows: unit conversion and display
// patterns that turn the held results into the texts of the fields, captions
// and notes. Plain functions over the state, no Qt: the windows copy these
// texts into their controls and the printed reports reuse them.

#include <array>
#include <span>
#include <string>

#include "kilnar/model/ash_state.h"

namespace kilnar::model {

// ---------------------------------------------------------------- main window

// The running total of the input fields as the main window shows it: starting
// from "0", each field's value (read leniently) is added to the value of the
// total's text, and the sum is written back as the shortest text of a double.
std::string RunningTotalText(std::span<const std::string> fieldTexts);

// ------------------------------------------ Reid/Cohen and Reid/Cohen/Varkel

// Captions written once when the window opens (they stay until it is reloaded).
struct ReidOpenCaptions {
  std::string referenceTemperature;  // Label9(3): "2600 Deg. F" or "1427 Deg. C"
  std::string unitName;              // Label9(6): UnitName as the main window set it
};
ReidOpenCaptions ReidCaptionsOnOpen(const AshState& state);

// Texts written by the display procedure after every calculation.
struct ReidDisplay {
  std::string baseAcidRatio;                     // Text2(0)
  std::string slaggingFactor;                    // Text2(1)
  std::string foulingFactor;                     // Text2(2)
  std::string so2Emission;                       // Text2(3)
  std::string so2AfterCapture;                   // Text2(4)
  std::string silicaPercentage;                  // Text2(5)
  std::string tcv;                               // Text2(6)
  std::array<std::string, 8> viscosityTable;     // Text2(7)..Text2(14), 2700 down to 2000 deg F
  std::array<std::string, 8> tableTemperatures;  // Label9(16)..Label9(23)
  std::string viscosity2600;                     // Text5
  std::string tempAtViscosity;                   // Text6
  std::string tcvUnit;                           // Label1
  std::string tableHeading;                      // Label9(14)
  std::string so2Caption;                        // Label9(11)
  std::string so2Unit;                           // Label9(13)
  // Label9(12); empty when the SO2 left in the flue gas is not available, and
  // the label then keeps what it shows.
  std::string captureSentence;
  // Reid/Cohen/Varkel only:
  std::string calciumPhosphorusRatio;  // Text2(15)
  bool limeNoteVisible = false;        // Label9(25)
};

// The Reid/Cohen window; `captureSentence` depends on the SO2 left in the flue gas.
ReidDisplay DisplayReid(const AshState& state);
// The Reid/Cohen/Varkel window: the same texts, the capture sentence fixed at
// its design caption, and the Ca/P mol ratio with the lime note.
ReidDisplay DisplayVarkel(const AshState& state);

// The design caption of Label9(12), which the Varkel window never changes.
inline constexpr const char* kCaptureSentence =
    "Alkaline oxides in the ash will capture SO2.  It is estimated that SO2 emissions would then be:";
inline constexpr const char* kNoCaptureSentence =
    "There are insufficient alkalies in ash to remove any SO2 from flue gas.";

// The entered viscosity as the window writes it into Text7 when it opens.
std::string EnteredViscosityText(const AshState& state);

// ------------------------------------------------------ Weingartner/Rhodes

// The three entry fields as the window writes them when it opens.
struct WeingartnerEntries {
  std::string surfaceTensionTemp;  // Text10
  std::string heatCapacityTemp;    // Text13 (deg C in metric units)
  std::string viscosityTemp;       // Text6
};
WeingartnerEntries WeingartnerEntriesOnOpen(const AshState& state);

// Caption written once when the window opens.
struct WeingartnerOpenCaptions {
  std::string heatCapacityFrom;  // Label13: "Between 60 Deg F and" / "Between 15 Deg C and"
};
WeingartnerOpenCaptions WeingartnerCaptionsOnOpen(const AshState& state);

struct WeingartnerDisplay {
  std::string unit;                      // Label10(1), Label9(6), Label9(7), Label9(9), Label9(11), Label14
  std::string heatCapacityUnit;          // Label12
  std::array<std::string, 4> reducing;   // Text3(0)..Text3(3)
  std::array<std::string, 4> oxidizing;  // Text4(0)..Text4(3)
  std::string viscosity;                 // Text7
  std::string tcv;                       // Text8
  std::string stickyPoint;               // Text9
  std::string surfaceTension;            // Text11
  bool clearSurfaceTensionTemp = false;  // Text10 is set to empty text
  std::string heatCapacity;              // Text12
  bool clearHeatCapacityTemp = false;    // Text13 is set to empty text
};

// `surfaceTensionTempEntered`: whether the surface-tension temperature field
// (Text10) holds text.
WeingartnerDisplay DisplayWeingartner(const AshState& state, bool surfaceTensionTempEntered);

// Text7 alone: the viscosity at the entered temperature, or the entry prompt.
std::string WeingartnerViscosityText(const AshState& state);

// The surface tension (dyne/cm) at the entered temperature: the held sum less
// 0.017 per deg C. The correlation works in deg C, so in English units the
// entered temperature (deg F, as the field's unit caption says) is converted
// to deg C first.
double SurfaceTensionAt(const AshState& state);

// ---------------------------------------------------------------- Seggaini

struct SeggainiDisplay {
  std::string unit;                        // Label3: " Degrees F" / " Degrees C"
  std::array<std::string, 5> coalBiomass;  // Text1(0)..Text1(4): IDT, ST, HT, FT, Tcv
  std::array<std::string, 5> coalOnly;     // Text2(0)..Text2(4)
};
SeggainiDisplay DisplaySeggaini(const AshState& state);

// ----------------------------------------------------- normalised analysis

inline constexpr int kAnalysisBases = 6;

struct AnalysisDisplay {
  std::array<std::string, 11> captions;    // Label2(0)..Label2(10)
  std::array<std::string, 11> asReceived;  // Text1(0)..Text1(10)
  std::array<std::string, 11> normalised;  // row i goes to Text1(21 - i)
  std::string asReceivedTotal;             // Text14(0)
  std::string normalisedTotal;             // Text14(1)
};

// `basis` is the chosen option (0..5); `inputTexts` are the texts of the main
// window's eleven mineral analysis fields.
AnalysisDisplay DisplayAnalysis(const AshState& state, int basis, const std::array<std::string, 11>& inputTexts);

}  // namespace kilnar::model
