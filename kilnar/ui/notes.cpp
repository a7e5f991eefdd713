#include "kilnar/ui/notes.h"

#include "common/ui/services.h"

// The sources of the methods, and the one sentence that several notes share.
#define REF_REID_COHEN                                                                                     \
  "[W. T. Reid and P. Cohen, \"The Flow Characteristics of Coal-Ash Slags in the Solidification Range\", " \
  "Transactions of the ASME, vol. 66, pp. 83-97, 1944]"
#define REF_WATT_HOY                                                                                             \
  "[J. D. Watt and F. Fereday, \"The Flow Properties of Slags Formed from the Ashes of British Coals\", "        \
  "Journal of the Institute of Fuel, vol. 42, pp. 99-103, 1969; H. R. Hoy, A. G. Roberts and D. M. Wilkins, "    \
  "\"Behaviour of Mineral Matter in Slagging Gasification Processes\", Journal of the Institution of Gas "       \
  "Engineers, vol. 5, pp. 444-469, 1965; as applied by W. T. Reid and P. Cohen, Transactions of the ASME, vol. " \
  "66, 1944]"
#define WATT_FEREDAY \
  "This viscosity estimate was developed by Watt and Fereday as extended by Hoy and applied by Reid and Cohen. "
#define REF_VARKEL "[Varkel, extension of the Reid and Cohen correlation to phosphorus-rich ashes, Varkel Consultants]"
#define REF_WEINGARTNER "[Weingartner and Rhodes, regression of the ash fusion temperatures of 1212 U.S. coals]"
#define REF_SEGGAINI "[M. Seggaini, correlations of the ash fusion temperatures and Tcv of coal and biomass ashes]"
#define REF_LYON "[Lyon, surface tension of molten silicate slags from their oxide composition]"
#define REF_HEAT_CAPACITY "[mean heat capacity of coal ash slags from their lime content and temperature]"

namespace kilnar::ui {

const Note kNoteReidCohenMethod{"Ash Viscosity Estimate - Reid & Cohen Method", WATT_FEREDAY REF_WATT_HOY};
const Note kNoteSilicaPercentage{
    "Ash Viscosity Estimate - % SiO2 Method",
    "This viscosity is based on the 'silica percentage' method as developed by Reid and Cohen. " REF_REID_COHEN};
const Note kNoteVarkel{"Varkel Phosphorous Effect Correlation",
                       "This correlation was developed by Varkel as an extension of the work of Reid and Cohen to "
                       "include phosphorous effects.  " REF_VARKEL};
const Note kNoteConeMelting{
    "Ash Cone Melting Behavior",
    "These estimates of ash fusion properties are based on an exhaustive regression analysis of the ash fusion "
    "characteristics of 1212 U.S. eastern and western coals by Weingartner and Rhodes. They noted superior "
    "correlations when oxides were analyzed on a mol basis and when iron was calculated as FeO rather than "
    "Fe2O3. " REF_WEINGARTNER};
const Note kNoteSeggaini{
    "Seggaini",
    "These estimates of ash fusion properties are based on an exhaustive regression analysis of the ash fusion "
    "characteristics of coal and biomass ash by M. Seggaini. He noted superior correlations when oxides were "
    "analyzed on a mol basis and when iron was calculated as FeO rather than Fe2O3. " REF_SEGGAINI};
const Note kNoteNormalized{"Normalized Ash Analyses",
                           "This provides a means to view the ash chemistry on a number of normalized bases"};
const Note kNoteSurfaceTension{"Surface Tension Estimate",
                               "This surface tension estimator was developed by Lyon. " REF_LYON};
const Note kNoteHeatCapacity{"Mean Heat Capacity Estimate",
                             "This provides an estimate of the mean heat capacity of the slag. " REF_HEAT_CAPACITY};

const Note kNoteReidReference{
    "Ash Viscosity Estimate - % SiO2 Method",
    "This viscosity at the reference temperature of 1427 Deg. C (2600 Deg. F)is based on the 'silica "
    "percentage' method as developed by Reid and Cohen. " REF_REID_COHEN};
const Note kNoteReidEstimate{"Ash Viscosity Estimate - Reid & Cohen Method", "This viscosity estimate " REF_REID_COHEN};
const Note kNoteCriticalViscosity{
    "Temperature of Critical Viscosity",
    "The Temperature of Critical Viscosity is the temperature where the viscosity properties of the molten slag "
    "change on cooling from those of a Newtonian fluid to those of a Bingham plastic. This transition "
    "temperature corresponds to the formation of crystals in the fluid slag mass."};
const Note kNoteVarkelSilica = kNoteSilicaPercentage;
const Note kNoteVarkelEstimate{"Ash Viscosity Estimate - Reid & Cohen Method", WATT_FEREDAY REF_REID_COHEN};
const Note kNoteWattFereday = kNoteReidCohenMethod;
const Note kNoteLyon = kNoteSurfaceTension;
const Note kNoteSlagHeatCapacity{"Heat Capacity Estimate",
                                 "This provides an estimate of the mean heat capacity of the slag. " REF_HEAT_CAPACITY};
const Note kNoteSeggainiSources{
    "Ash Fusion Estimate - Seggaini Method",
    "The coal data base estimates follow M. Seggaini and co-author, a partial least-squares regression of the "
    "thermal properties of coal ashes. The coal and biomass data base estimates follow M. Seggaini, empirical "
    "correlations of the ash fusion temperatures and the temperature of critical viscosity of coal and biomass "
    "ashes."};

void ShowNote(const Note& note) {
  common::ui::MsgBox(QString::fromUtf8(note.text), common::ui::kIconInformation, QString::fromUtf8(note.title));
}

}  // namespace kilnar::ui
