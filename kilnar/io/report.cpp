#include "kilnar/io/report.h"

#include <span>
#include <string_view>

#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/model/ash_tables.h"
#include "kilnar/model/window_display.h"

namespace kilnar::io {

namespace {

using model::AshState;

constexpr std::string_view kRuleLine = "==================================================================";
static_assert(kRuleLine.size() == 66);

constexpr std::string_view kPropertiesTitle = "A S H   P R O P E R T I E S";
constexpr std::array<std::string_view, 4> kFusionRows = {"Initial Deformation", "Height = Width",
                                                         "Height = Width/2", "Fluid"};
constexpr std::string_view kUndefined = "Undefined";

// A value through its pattern, or "Undefined" for a result the calculation
// could not form (never an empty gap or a non-number on paper).
std::string Shown(double value, std::string_view pattern) {
  return model::IsAvailable(value) ? common::Format(value, pattern) : std::string(kUndefined);
}

bool Metric(const AshState& state) { return state.UnitSystem == model::kMetricUnits; }

// A temperature held in deg C, in the unit the report shows.
double InDisplayUnit(const AshState& state, float celsius) {
  return Metric(state) ? static_cast<double>(celsius) : model::ToFahrenheit(celsius);
}

// A temperature held in deg C as the report shows it, "Undefined" when the
// held value is exactly 0 (a result whose guard failed).
std::string HeldTemperature(const AshState& state, float celsius) {
  return celsius == 0 ? std::string(kUndefined) : Shown(InDisplayUnit(state, celsius), "#,###.0");
}

const std::array<std::string_view, 11>& Captions(int analysisType) {
  const bool known = analysisType >= 0 && analysisType < static_cast<int>(model::ConstituentLabel.size());
  return model::ConstituentLabel[known ? analysisType : model::kOxideWeightPercent];
}

std::string TotalText(std::span<const std::string> fieldTexts) { return model::RunningTotalText(fieldTexts); }

// Writes the sections through the line printer. Each method prints what one
// part of the report holds, statement by statement: a statement's items follow
// each other on one line and the statement ends the line.
class ReportWriter {
 public:
  ReportWriter(AshState& state, int selection, const ReportFields& fields, common::LinePrinter& printer)
      : state_(state), selection_(selection), fields_(fields), printer_(printer) {}

  void Print() {
    model::CalculateAsh(state_);
    switch (selection_) {
      case kReportReid:
      case kReportVarkel: SectionA(); break;
      case kReportWeingartner: SectionB(); break;
      case kReportSeggaini: SectionC(); break;
      case kReportAll:
        SectionA();
        SectionB();
        SectionC();
        break;
      default: break;
    }
  }

 private:
  // ---- printing primitives
  void At(int column, std::string_view text = {}) {
    printer_.Tab(column);
    printer_.Text(text);
  }
  void Text(std::string_view text) { printer_.Text(text); }
  // A number without a pattern: blank-padded as the runtime prints it.
  void Number(float value) {
    if (model::IsAvailable(value)) {
      printer_.Number(value);
    } else {
      printer_.Text(kUndefined);
    }
  }
  void End() { printer_.EndLine(); }
  void EmptyLine() { printer_.EndLine(); }
  void BlankLine() {
    printer_.Text(" ");
    printer_.EndLine();
  }
  void RuleLine() {
    printer_.Text(kRuleLine);
    printer_.EndLine();
  }
  void Bold(bool on) { printer_.SetBold(on); }
  // A caption at column 10 and its value at column 40.
  void ValueLine(std::string_view caption, double value, std::string_view pattern) {
    At(10, caption);
    At(40, Shown(value, pattern));
    End();
  }

  // ---- shared parts

  // The sample as received beside its oxide weight percent; `blankSpacer`
  // chooses a line holding one blank (sections B and C) over an empty one.
  void InputBlock(bool blankSpacer) {
    Bold(true);
    At(10, "*****  I n p u t    D a t a    for    ");
    Text(state_.AshSourceName);
    Text("  *****");
    End();
    if (blankSpacer) {
      BlankLine();
    } else {
      EmptyLine();
    }
    At(20, "As Received");
    At(40, "Normalized as Oxide");
    Bold(false);
    End();
    const auto& typed = Captions(state_.AnalysisType);
    const auto& oxides = Captions(model::kOxideWeightPercent);
    for (int i = 0; i < model::kConstituentCount; ++i) {
      At(10, typed[i]);
      At(22, common::Format(common::Val(fields_.mineral[i]), "##.#0"));
      At(35, oxides[i]);
      // OxideWtPct holds fractions after the calculation.
      At(47, Shown(static_cast<double>(state_.OxideWtPct[i]) * 100, "##.#0"));
      End();
    }
    At(15, "Total");
    At(22, common::Format(common::Val(TotalText(fields_.mineral)), "##.#0"));
    At(40, "Total");
    At(47, common::Format(100, "##.#0"));
    End();
  }

  // The title lines of a section: the properties title and the correlation.
  void Titles(std::string_view correlation) {
    At(25, kPropertiesTitle);
    End();
    At(15, correlation);
    End();
  }

  // Sections B and C: the input block between rule lines, then the headings
  // of the fusion-temperature table.
  void FusionTableHead() {
    RuleLine();
    InputBlock(true);
    BlankLine();
    BlankLine();
    RuleLine();
    BlankLine();

    Bold(true);
    At(46, "Temperature (");
    Text(state_.UnitName);
    Text(")");
    End();
    At(10, "");
    End();
    At(10, "ASTM Slag Fluidity Condition");
    At(45, "Reducing");
    At(57, "Oxidizing ");
    Bold(false);
    End();
  }

  void FusionRow(int row, double left, double right) {
    At(10, kFusionRows[row]);
    At(47, Shown(left, "#,###.0"));
    At(59, Shown(right, "#,###.0"));
    End();
  }

  // ---- section A: Reid/Cohen and Reid/Cohen/Varkel

  void SectionA() {
    const bool all = selection_ == kReportAll;
    At(25, kPropertiesTitle);
    End();
    if (selection_ == kReportReid || all) {
      At(15, "R E I D - C O H E N   C O R R E L A T I O N");
      End();
    }
    if (selection_ == kReportVarkel || all) {
      At(15, "R E I D - C O H E N - V A R K E L   C O R R E L A T I O N");
      End();
    }
    RuleLine();
    InputBlock(false);
    BlankLine();

    ValueLine("Sulfur (% Dry Basis)     ", state_.SulfurDry, "##.#0");
    ValueLine("Calorific Value (Btu) Dry", state_.HeatContentBtu, "##,###.0");
    BlankLine();

    ProximateLines();

    BlankLine();
    RuleLine();
    Bold(true);
    At(10, "*****  C a l c u l a t e d   V a l u e s *****");
    Bold(false);
    End();
    EmptyLine();

    SilicaAndViscosityLines();
    At(10, "Tcv, Degrees F.");
    At(40, Shown(state_.TcvFInt, "##,###."));
    At(50, " increase fusion temperature.)");
    End();

    ValueLine("Base/Acid Ratio", state_.BaseAcidRatio, "#0.#0");
    ValueLine("Slagging Factor 'RS'", state_.SlaggingFactor, "##.#");
    ValueLine("Fouling Factor 'RF'", state_.FoulingFactor, "##.#");
    BlankLine();

    ValueLine("SO2 Emission, lb/Million Btu", state_.SO2Emission, "###.##");
    BlankLine();
    CaptureLines();

    ViscosityTable();

    if (state_.EnteredViscosity > 0) {
      At(20, "Viscosity will be");
      Number(state_.EnteredViscosity);
      Text("Poises at");
      Number(state_.TempAtViscosityInt);
      Text("F");
      End();
    }
    BlankLine();
    BlankLine();
    At(20, " ");
    At(20, "        Varkel Consultants");
    End();

    if (all) {
      printer_.NewPage();
    } else {
      printer_.EndDoc();
    }
  }

  // The proximate analysis with the ash on a dry basis, or the dry ash alone
  // when no proximate analysis is given.
  void ProximateLines() {
    const auto& proximate = fields_.proximate;
    if (common::Val(TotalText(proximate)) != 0) {
      Bold(true);
      At(10, "Proximate Analysis");
      Bold(false);
      End();
      constexpr std::array<std::string_view, 3> kNames = {"Moisture", "Volatile Matter", "Fixed Carbon"};
      for (int i = 0; i < 3; ++i) {
        At(10, kNames[i]);
        At(40, common::FormatText(proximate[i], "###.#0"));
        End();
      }
      const double ash = common::Val(proximate[3]);
      const double moisture = common::Val(proximate[0]);
      At(10, "Ash");
      At(40, common::FormatText(proximate[3], "###.#0"));
      At(50, "Ash (% Dry Basis)");
      // Moisture of 100 % leaves no dry matter: the dry ash is undefined.
      At(70, Shown(ash / (1 - moisture / 100), "###.#0"));
      End();
    } else {
      // Without a moisture value the ash field already stands on a dry basis.
      At(10, "Ash (% Dry Basis)");
      At(40, common::Format(common::Val(proximate[3]), "###.#0"));
      End();
    }
  }

  // Silica percentage and the viscosity at 2600 deg F; with phosphorus in the
  // ash the Reid/Cohen/Varkel report adds the Ca/P mol ratio and the lime note.
  void SilicaAndViscosityLines() {
    const double phosphorus =
        static_cast<double>(state_.WtPctAsFeO[model::kP2O5]) / model::OxideMolWeight[model::kP2O5];
    const double calcium = static_cast<double>(state_.WtPctAsFeO[model::kCaO]) / model::OxideMolWeight[model::kCaO];
    // The "all" report carries the Reid/Cohen/Varkel heading too, so it takes
    // the extended pair; it never drops the two lines.
    const bool withRatio = phosphorus != 0 && (selection_ == kReportVarkel || selection_ == kReportAll);
    At(10, "Silica 'Percentage'");
    At(40, Shown(state_.SilicaPercentage, "##.#"));
    if (withRatio) {
      At(50, "Ca/P Mol Ratio is: ");
      At(69, Shown(calcium / phosphorus, "#0.0#"));
    }
    End();
    At(10, "Viscosity, Poises at 2600 F");
    At(40, Shown(state_.Viscosity2600, "#####"));
    if (withRatio) At(50, "(If Ca/P<1.5, lime addition will");
    End();
  }

  void CaptureLines() {
    if (state_.SO2RemainingPct > 100) {
      At(5, "There are insufficient alkalies in ash to remove any SO2 from flue gas.");
      End();
      return;
    }
    At(10, "Alkalies in ash could capture a portion of the SO2.");
    End();
    At(10, "An estimated ");
    Text(Shown(state_.SO2RemainingRounded, "###.##"));
    Text(" percent of SO2 will remain in the flue gas.");
    End();
    At(10, "SO2 emission then would be: ");
    Text(Shown(state_.SO2AfterCapture, "##.#"));
    Text(" lb/million Btu.");
    End();
    BlankLine();
    BlankLine();
  }

  // Viscosity from 2700 down to 2000 deg F; rows below the Tcv are bracketed
  // and followed by a note.
  void ViscosityTable() {
    Bold(true);
    At(18, "Temperature, F");
    At(37, "Viscosity (Poise)");
    Bold(false);
    End();
    bool bracketed = false;
    for (int row = 1; row <= 8; ++row) {
      const float temperature = static_cast<float>(2800 - 100 * row);
      const float viscosity = state_.ViscosityTable[row];
      At(22);
      Number(temperature);
      if (state_.TcvFInt > temperature) {
        At(41, "(");
        Number(viscosity);
        Text(")");
        bracketed = true;
      } else {
        At(45);
        Number(viscosity);
      }
      End();
    }
    BlankLine();
    if (bracketed) {
      Text("NOTE: Viscosity in parentheses indicates temperature is <Tcv.");
      At(7, "Results are uncertain. ");
      End();
      BlankLine();
    }
  }

  // ---- section B: Weingartner/Rhodes

  void SectionB() {
    Titles("W E I N G A R T N E R et. al.   C O R R E L A T I O N");
    FusionTableHead();
    for (int i = 0; i < 4; ++i) FusionRow(i, state_.WrDisplayA[i], state_.WrDisplayB[i]);
    At(10, " ");
    End();

    const WeingartnerFields window = WeingartnerWindow();
    const std::string& unit = state_.UnitName;
    EmptyLine();
    RuleLine();
    EmptyLine();
    At(10, "Sticky Point for Ash: ");
    Text(HeldTemperature(state_, state_.VarkelPhosphorusTcv));
    Text(" ");
    Text(unit);
    End();
    EmptyLine();
    At(10, "Temperature of Critical Viscosity (Tcv): ");
    Text(HeldTemperature(state_, state_.VarkelTcv));
    Text(" ");
    Text(unit);
    End();
    EmptyLine();
    SurfaceTensionLine(window);
    EmptyLine();
    HeatCapacityLine();
    EmptyLine();

    At(10, "Viscosity at: ");
    Text(common::FormatText(window.viscosityTemp, "#,###.0"));
    Text(Metric(state_) ? " Deg C " : " Deg F ");
    Text(common::FormatText(window.viscosity, "#,###.0"));
    Text(" Poise");
    End();
    At(10, " ");
    End();
    printer_.EndDoc();
  }

  // The Weingartner/Rhodes window's fields after this print's calculation:
  // the open window's own, or those it writes when it opens. The calculation
  // writes a computed viscosity into that window's viscosity field.
  WeingartnerFields WeingartnerWindow() const {
    WeingartnerFields window;
    if (fields_.weingartner) {
      window = *fields_.weingartner;
      if (model::ViscosityAtEnteredTemperature(state_)) window.viscosity = model::WeingartnerViscosityText(state_);
    } else {
      const model::WeingartnerEntries entries = model::WeingartnerEntriesOnOpen(state_);
      window.surfaceTensionTemp = entries.surfaceTensionTemp;
      window.viscosityTemp = entries.viscosityTemp;
      window.viscosity = model::WeingartnerViscosityText(state_);
    }
    return window;
  }

  void SurfaceTensionLine(const WeingartnerFields& window) {
    std::string temperature(kUndefined);
    std::string tension(kUndefined);
    if (!window.surfaceTensionTemp.empty()) {
      // The temperature as entered, in the display unit; the surface tension
      // is that of the window, which converts an English entry to deg C.
      const float entered = state_.SurfaceTensionTemp;
      if (entered != 0) temperature = Shown(entered, "#,###.0");
      if (state_.SurfaceTensionRef != 0) tension = Shown(model::SurfaceTensionAt(state_), "#,###.0");
    }
    At(10, "Surface Tension at ");
    Text(temperature);
    Text(" ");
    Text(state_.UnitName);
    Text(" =");
    Text(tension);
    Text("dyne/cm ");
    End();
  }

  void HeatCapacityLine() {
    const bool metric = Metric(state_);
    // HeatCapacityTemp is held in deg F; the metric line states it in deg C.
    const double upper = metric ? model::ToCelsius(state_.HeatCapacityTemp) : state_.HeatCapacityTemp;
    const float capacity = state_.MeanHeatCapacity;
    At(10, metric ? "Between 15.5 Deg C and " : "Between 60 Deg F and ");
    Text(Shown(upper, "#,###.0"));
    Text(" Mean heat capacity is: ");
    Text(capacity == 0 || !model::IsAvailable(capacity) ? std::string("Not Available")
                                                        : common::Format(capacity, "#0.#0"));
    Text(metric ? " cal/gram Deg C" : " Btu/lb Deg F");
    End();
  }

  // ---- section C: Seggaini

  void SectionC() {
    Titles("S E G G A I N I et. al.   C O R R E L A T I O N");
    FusionTableHead();
    const auto& result = state_.SeggainiResult;
    for (int i = 0; i < 4; ++i) {
      FusionRow(i, InDisplayUnit(state_, result[0][i]), InDisplayUnit(state_, result[1][i]));
    }
    At(10, " ");
    End();
    EmptyLine();
    RuleLine();
    EmptyLine();
    const float tcv = result[0][4];
    At(10, "Temperature of Critical Viscosity (Tcv): ");
    Text(HeldTemperature(state_, tcv));
    Text(" ");
    Text(state_.UnitName);
    End();
    printer_.EndDoc();
  }

  AshState& state_;
  const int selection_;
  const ReportFields& fields_;
  common::LinePrinter& printer_;
};

}  // namespace

ReportFields FieldsFromInputs(const model::AshState& state) {
  ReportFields fields;
  for (int i = 0; i < model::kConstituentCount; ++i) fields.mineral[i] = common::PlainText(state.InputValues[i]);
  for (int i = 0; i < 4; ++i) fields.proximate[i] = common::PlainText(state.InputValues[11 + i]);
  return fields;
}

void PrintReport(model::AshState& state, int selection, const ReportFields& fields, common::LinePrinter& printer) {
  ReportWriter(state, selection, fields, printer).Print();
}

std::vector<common::PrintDocument> BuildReport(model::AshState& state, int selection, const ReportFields& fields) {
  common::LinePrinter printer;
  PrintReport(state, selection, fields, printer);
  return printer.TakeDocuments();
}

common::PrintDocument JoinDocuments(const std::vector<common::PrintDocument>& documents) {
  common::PrintDocument joined;
  for (const common::PrintDocument& document : documents) {
    joined.pages.insert(joined.pages.end(), document.pages.begin(), document.pages.end());
  }
  return joined;
}

}  // namespace kilnar::io
