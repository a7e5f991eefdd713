#include "kilnar/ui/result_buttons.h"

#include <QHBoxLayout>

#include "common/ui/services.h"
#include "kilnar/ui/form_parts.h"
#include "kilnar/ui/notes.h"
#include "kilnar/ui/placement.h"
#include "kilnar/ui/session.h"

namespace kilnar::ui {

QHBoxLayout* MakeResultButtons(QWidget* window, const char* returnName, std::initializer_list<NoteButton> notes,
                               const char* quitName) {
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  auto* back = MakeButton(window, QLatin1String(returnName), QStringLiteral("Return"));
  QObject::connect(back, &QPushButton::clicked, window, [window] { ReturnAndUnload(window, kPlacementSteps); });
  buttons->addWidget(back);
  buttons->addStretch(1);
  for (const NoteButton& entry : notes) {
    auto* button = MakeButton(window, QLatin1String(entry.name), QLatin1String(entry.caption));
    const Note* note = entry.note;
    QObject::connect(button, &QPushButton::clicked, window, [note] { ShowNote(*note); });
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  auto* quit = MakeButton(window, QLatin1String(quitName), QStringLiteral("Quit"));
  QObject::connect(quit, &QPushButton::clicked, window, [] { common::ui::QuitProgram(); });
  buttons->addWidget(quit);
  return buttons;
}

}  // namespace kilnar::ui
