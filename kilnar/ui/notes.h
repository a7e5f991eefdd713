#pragma once
// The method notes of kilnar's windows: information message boxes (OK button,
// information icon) with a title and a text that ends in the method's source.

#include <QString>

class QWidget;

namespace kilnar::ui {

struct Note {
  const char* title;
  const char* text;
};

// Main window: the Help menu and the numbered note buttons.
extern const Note kNoteReidCohenMethod;   // NOTES
extern const Note kNoteSilicaPercentage;  // NOTE1, "1"
extern const Note kNoteVarkel;            // NOTE2, "2"
extern const Note kNoteConeMelting;       // NOTE3, "3"
extern const Note kNoteSeggaini;          // NOTE4, "4"
extern const Note kNoteNormalized;        // NOTE5, "5"
extern const Note kNoteSurfaceTension;    // NOTE6
extern const Note kNoteHeatCapacity;      // NOTE7

// Result windows.
extern const Note kNoteReidReference;      // REID "Note 10"
extern const Note kNoteReidEstimate;       // REID "Note11"
extern const Note kNoteCriticalViscosity;  // "Note 8" of every result window
extern const Note kNoteVarkelSilica;       // VARKEL "Note 1"
extern const Note kNoteVarkelEstimate;     // VARKEL "Note 9"
extern const Note kNoteWattFereday;        // WEINGARTNER "Note9" and "Note 1"
extern const Note kNoteLyon;               // WEINGARTNER "Note 3"
extern const Note kNoteSlagHeatCapacity;   // WEINGARTNER "Note7"
extern const Note kNoteSeggainiSources;    // SEGGAINI "Note 12"

// Shows the note (flags 64).
void ShowNote(const Note& note);

}  // namespace kilnar::ui
