/*
 * Turns an element's or compound's coefficients into vapour pressures for the five temperature
 * rows, and converts temperatures, pressures and text for display. PickElement and PickCompound
 * copy A, B and C into the Selection, and ActiveRecord reads the form and the valid range from the
 * tables for the same record, so a pick must come before EnterTemperature or Recalculate.
 * EnterTemperature stores a row in deg C and updates its range flag. Recalculate fixes the
 * pressure unit, then calls EvaluateRow, which calls VaporPressure and scales its mm Hg result
 * into the shown unit.
 */
#include "tensa/model/vapour.h"

#include <cmath>

#include "common/runtime/format.h"
#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "tensa/model/table.h"

namespace tensa::model {

namespace {

// Form 2 evaluates with B and C only, so its A slot carries a different caption from the other
// forms.
constexpr FormCaptions kForm2Captions{"log10 [ Tensa ] = - 52.23*B/T + C ", "No. Equation Coefficient",
                                      "Equation Coefficient \"B\"", "Equation Coefficient \"C\""};
// Forms 3 and 4 share these captions; they differ only in whether T is moved to kelvin before the
// logarithm.
constexpr FormCaptions kLogFormCaptions{"Tensa = A * exp[(ln(T) - B)^2)/C] ", "Equation Coefficient \"A\"",
                                        "Equation Coefficient \"B\"", "Equation Coefficient \"C\""};
constexpr FormCaptions kForm5Captions{"Tensa = A * exp[(T - B)^2)/C] ", "Equation Coefficient \"A\"",
                                      "Equation Coefficient \"B\"", "Equation Coefficient \"C\""};

constexpr double kKelvinOffset = 273.15;

// Exponent of the forms A * e^x: x = (u - B)^2 / C.
double SquareTerm(double u, double b, double c) { return std::pow(u - b, 2.0) / c; }

}  // namespace

// Linear search by option index rather than by array position; the table has no entries for 3 to
// 5, so those give null and callers fall back to the first entry.
const PressureUnit* FindPressureUnit(int index) {
  for (const PressureUnit& unit : kPressureUnits) {
    if (unit.index == index) return &unit;
  }
  return nullptr;
}

// Any code outside 1 to 3 falls through to Celsius.
std::string_view TemperatureUnitName(int unit) {
  switch (unit) {
    case kFahrenheit: return "Degrees F";
    case kKelvin: return "Degrees K";
    case kRankine: return "Degrees R";
    default: return "Degrees C";
  }
}

std::string BoilingPointCaption(int unit) {
  // Takes the last character of the name, so kRankine gives 'R' from "Degrees R".
  const char letter = TemperatureUnitName(unit).back();
  return std::string("The Atmospheric Boiling Point of the Element or Compound in Deg. ") + letter + " is:";
}

// Any code outside 1 to 5, including 0, selects form 1 (Antoine), matching the default branch of
// VaporPressure and CaptionsOf.
int ElementEquationForm(int code) { return code >= 1 && code <= 5 ? code : 1; }

int CompoundEquationForm(double value) {
  for (int form = 1; form <= 5; ++form) {
    // Exact comparison: 3.0 gives form 3, while 2.5 or 0 fall through to 1.
    if (value == form) return form;
  }
  return 1;
}

const FormCaptions& CaptionsOf(int form) {
  switch (form) {
    case 2: return kForm2Captions;
    case 3:
    case 4: return kLogFormCaptions;
    case 5: return kForm5Captions;
    default: return kAntoineCaptions;
  }
}

std::optional<double> VaporPressure(int form, double a, double b, double c, float t) {
  const double temperature = t;
  double pressure = 0;
  switch (form) {
    case 2: {
      // The guard divides by the Celsius value; at exactly 0 deg C there is none.
      if (temperature == 0) return std::nullopt;
      // Example: with b = 100 and t = 50, 5223 / 50 = 104.46 exceeds 100, so there is no result.
      if (b * 52.23 / temperature > 100) return std::nullopt;
      const double kelvin = temperature + kKelvinOffset;
      if (kelvin == 0) return std::nullopt;
      // log10 P = -52.23 * B / (T + 273.15) + C; with B = 0 and C = 2 this gives 100 mm Hg.
      pressure = std::pow(10.0, b * -52.23 / kelvin + c);
      break;
    }
    case 3:
    case 4:
    case 5: {
      double u = temperature;
      // Form 3 takes the logarithm of kelvin, form 4 that of the Celsius value, and form 5 uses T
      // directly.
      if (form == 3) u = temperature + kKelvinOffset;
      if (form != 5) {
        // Written as !(u > 0) so that NaN is rejected along with zero and negatives.
        if (!(u > 0)) return std::nullopt;
        u = std::log(u);
      }
      const double x = SquareTerm(u, b, c);
      // A negative C makes x negative, so the pressure shrinks towards zero instead of failing;
      // the test also rejects NaN.
      if (!(x <= 100)) return std::nullopt;
      pressure = a * std::exp(x);
      break;
    }
    default: {
      // log10 P = A - B / (T + C); T + C = 0 is refused rather than divided.
      const double s = temperature + c;
      if (s == 0) return std::nullopt;
      const double x = a - b / s;
      if (!(x <= 100)) return std::nullopt;
      pressure = std::pow(10.0, x);
      break;
    }
  }
  // Catches overflow when A times exp(x) is beyond double range, and any NaN the forms let
  // through.
  if (!std::isfinite(pressure)) return std::nullopt;
  return pressure;
}

std::string_view PressurePattern(double displayed) {
  // The pattern is chosen by the scaled value: 8.7e-27 gives "8.674E-27", 11.447 gives "##0.000",
  // 758.41 gives "#,##0.00" and 10310 gives "1.031E+4".
  if (displayed < 0.1) return "0.###E+###";
  if (displayed < 100) return "##0.000";
  if (displayed < 10000) return "#,##0.00";
  return "0.000E+##";
}

std::optional<RowResult> EvaluateRow(int form, double a, double b, double c, float t, double factor) {
  const std::optional<double> pressure = VaporPressure(form, a, b, c, t);
  if (!pressure) return std::nullopt;
  // Scaling happens after the equation, so the guards in VaporPressure always see mm Hg; an
  // overflow from the factor is refused here.
  const double displayed = *pressure * factor;
  if (!std::isfinite(displayed)) return std::nullopt;
  return RowResult{displayed, common::Format(displayed, PressurePattern(displayed))};
}

float ToCelsius(float value, int unit) {
  const double t = value;
  switch (unit) {
    // Computed in double and rounded once to single. Rankine subtracts 492 rather than 491.67, so
    // 671.67 R becomes 99.81666 deg C.
    case kFahrenheit: return common::StoreSingle((t - 32) * (5.0 / 9.0));
    case kKelvin: return common::StoreSingle(t - kKelvinOffset);
    case kRankine: return common::StoreSingle((t - 492) * (5.0 / 9.0));
    default: return value;
  }
}

std::optional<float> ReadTemperature(std::string_view text, int unit) {
  // The numeric check runs first; ToSingle can still refuse a number too large for a float.
  if (!common::IsNumeric(text)) return std::nullopt;
  const std::optional<float> value = common::ToSingle(text);
  if (!value) return std::nullopt;
  return ToCelsius(*value, unit);
}

float ElementBoilingPointIn(float celsius, int unit) {
  switch (unit) {
    // F and R are computed in float; only K is rounded through StoreSingle.
    case kFahrenheit: return celsius * 9.0f / 5.0f + 32.0f;
    case kKelvin: return common::StoreSingle(celsius + kKelvinOffset);
    case kRankine: return celsius * 9.0f / 5.0f + 32.0f + 460.0f;
    default: return celsius;
  }
}

double CompoundBoilingPointIn(double celsius, int unit) {
  switch (unit) {
    case kFahrenheit: return celsius * 9 / 5 + 32;
    case kKelvin: return celsius + kKelvinOffset;
    case kRankine: return celsius * 9 / 5 + 32 + 460;
    default: return celsius;
  }
}

double RangeLimitIn(double celsius, int unit) {
  switch (unit) {
    // Uses the same 492 Rankine offset as ToCelsius, so a limit converts back consistently; for
    // example, 100 deg C gives 212 F and 672 R.
    case kFahrenheit: return celsius * 1.8 + 32;
    case kKelvin: return celsius + kKelvinOffset;
    case kRankine: return celsius * 1.8 + 492;
    default: return celsius;
  }
}

std::string RangeText(double celsius) { return common::Format(celsius, "#,###.##"); }

std::string RangeTextIn(std::string_view celsiusText, int unit) {
  // The shown text is read back; a bare "." (a zero limit) reads as 0.
  const double celsius = common::ToDouble(celsiusText).value_or(common::Val(celsiusText));
  return common::Format(RangeLimitIn(celsius, unit), "#,###.##");
}

int RangeFlag(float t, double minimum, double maximum) {
  // The zero check comes before the comparison, so a row at exactly 0 deg C is never flagged.
  if (t == 0) return 0;
  const float low = common::StoreSingle(minimum);
  const float high = common::StoreSingle(maximum);
  // Both limits count as out of range. With a range of 500 to 1500, t = 1500 gives 1. With no
  // range (both limits 0), every nonzero t is flagged.
  return t <= low || t >= high ? 1 : 0;
}

// Copies a picked record's coefficients; its source text replaces the
// previous one only when its code has a text.
template <typename Record>
void TakeCoefficients(Selection& selection, const Record& record) {
  selection.a = record.a;
  selection.b = record.b;
  selection.c = record.c;
  if (const auto text = SourceText(record.source)) selection.sourceText = *text;
}

void PickElement(Selection& selection, int element) {
  // Clears compoundPicked, so the new element's coefficients stay in use until a compound is
  // picked again.
  selection.element = element;
  TakeCoefficients(selection, Element(element));
  selection.elementPicked = true;
  selection.compoundPicked = false;
}

void PickCompound(Selection& selection, int compound) {
  selection.compound = compound;
  // Looks the compound up under the currently selected element, so that element must already be
  // set.
  TakeCoefficients(selection, Compound(selection.element, compound));
  selection.compoundPicked = true;
}

void ToggleCompoundMode(Selection& selection) {
  // Any value other than 0 becomes 0.
  selection.compoundMode = selection.compoundMode == 0 ? 1 : 0;
  selection.compoundPicked = false;
}

void ClearRangeFlags(Selection& selection) {
  // Clears all six flag slots, one more than kRowCount.
  selection.rangeFlags.fill(0);
  selection.flaggedRows = 0;
}

bool UsesCompound(const Selection& selection) { return selection.compoundMode == 1 && selection.compoundPicked; }

EquationRecord ActiveRecord(const Selection& selection) {
  EquationRecord active;
  // The compound wins only in compound mode after a pick; otherwise the picked element is used.
  // With neither, the defaults apply: not picked, no equation, form 1.
  if (UsesCompound(selection)) {
    const CompoundRecord& record = Compound(selection.element, selection.compound);
    active.picked = true;
    // A compound counts as having an equation when its form value is nonzero; an element counts as
    // having one when its A is nonzero.
    active.hasEquation = record.form != 0;
    active.form = CompoundEquationForm(record.form);
    active.minimum = record.minimum;
    active.maximum = record.maximum;
  } else if (selection.elementPicked) {
    const ElementRecord& record = Element(selection.element);
    active.picked = true;
    active.hasEquation = record.a != 0;
    active.form = ElementEquationForm(record.form);
    active.minimum = record.minimum;
    active.maximum = record.maximum;
  }
  return active;
}

int PassBoilingUnit(int temperatureUnit) {
  return temperatureUnit == kFahrenheit || temperatureUnit == kRankine ? kFahrenheit : kCelsius;
}

std::string BoilingPointText(const Selection& selection, int unit) {
  if (UsesCompound(selection)) {
    const double celsius = Compound(selection.element, selection.compound).boilingPoint;
    return common::Format(CompoundBoilingPointIn(celsius, unit), "####.#");
  }
  const float celsius = selection.elementPicked ? Element(selection.element).boilingPoint : 0.0f;
  // Only the element path treats 0 as missing; a compound's boiling point is formatted even when
  // it is 0.
  if (celsius == 0) return "No Data";
  return common::Format(ElementBoilingPointIn(celsius, unit), "####.#");
}

void EnterTemperature(Selection& selection, int row, float celsius) {
  // The row must lie in 0 to kRowCount - 1; no bound is checked here.
  selection.temperatures[row] = celsius;
  selection.rangeFlags[row] = 0;
  const EquationRecord active = ActiveRecord(selection);
  if (active.picked) selection.rangeFlags[row] = RangeFlag(celsius, active.minimum, active.maximum);
  selection.flaggedRows = 0;
  // The count is rebuilt from every row, so it stays right when a row goes from flagged to clear.
  for (int i = 0; i < kRowCount; ++i) selection.flaggedRows += selection.rangeFlags[i];
}

Recalculation Recalculate(Selection& selection, const std::array<bool, kRowCount>& rowFilled) {
  const PressureUnit* unit = FindPressureUnit(selection.pressureUnit);
  // An unknown index falls back to mm Hg with factor 1, and the factor is written into the
  // selection for later callers.
  if (unit == nullptr) unit = &kPressureUnits[0];
  selection.pressureFactor = unit->factor;
  selection.pressureUnitName = std::string(unit->caption);

  Recalculation out;
  const int shownUnit = PassBoilingUnit(selection.temperatureUnit);
  out.boilingCaption = BoilingPointCaption(shownUnit);
  out.boilingText = BoilingPointText(selection, shownUnit);

  const EquationRecord active = ActiveRecord(selection);
  // Captions are set before the equation check, so a record without coefficients still gets its
  // form's captions.
  out.captions = CaptionsOf(active.form);
  if (!active.hasEquation) return out;
  for (int row = 0; row < kRowCount; ++row) {
    if (!rowFilled[row]) continue;
    // Rows stay empty when unfilled or not evaluable. The coefficients come from the last pick,
    // and the form comes from the record in use.
    out.rows[row] = EvaluateRow(active.form, selection.a, selection.b, selection.c, selection.temperatures[row],
                                selection.pressureFactor);
  }
  return out;
}

}  // namespace tensa::model
