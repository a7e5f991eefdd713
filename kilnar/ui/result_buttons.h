#pragma once
// The button row of a result window: Return at the left, the note buttons in
// the middle and Quit at the right.

#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace kilnar::ui {

struct Note;

struct NoteButton {
  const char* name;     // "Command2"
  const char* caption;  // "Note 10"
  const Note* note;
};

// Return shrinks the window away and unloads it; each note button shows its
// note; Quit ends the program at once.
QHBoxLayout* MakeResultButtons(QWidget* window, const char* returnName, std::initializer_list<NoteButton> notes,
                               const char* quitName);

}  // namespace kilnar::ui
