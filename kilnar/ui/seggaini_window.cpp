#include "kilnar/ui/seggaini_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kilnar/model/window_display.h"
#include "kilnar/ui/form_parts.h"
#include "kilnar/ui/notes.h"
#include "kilnar/ui/result_buttons.h"
#include "kilnar/ui/session.h"

namespace kilnar::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Row captions; the blanks line up the short names in the design's font.
const char* const kRowCaptions[5] = {
    "Initial Deformation (1)          IDT",
    "Height = Width                      ST",
    "Height = Width / 2                HT",
    "Fluid                                      FT",
    "Temperature of Critical Viscosity",
};

}  // namespace

SeggainiWindow::SeggainiWindow(Session& session) : session_(session) {
  setObjectName(QStringLiteral("SEGGAINI"));
  setWindowTitle(QStringLiteral("Ash Fusion Temperature (after M. Seggaini)"));
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  // Open: the loading guard is raised and dropped at once; no entry to write.
  session_.SetLoading(true);
  session_.SetLoading(false);
  label3_->setText(session_.State().UnitSystem == model::kMetricUnits ? QStringLiteral(" Degrees C")
                                                                      : QStringLiteral(" Degrees F"));
  session_.Calculate();
  Display();
}

void SeggainiWindow::BuildControls() {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(14, 12, 14, 12);
  page->setSpacing(10);

  auto* heading = MakeLabel(this, QStringLiteral("Label1"),
                            QStringLiteral("Estimated Ash Fusion Properties under Reducing Conditions"), true);
  QFont headingFont = heading->font();
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
  heading->setFont(headingFont);
  page->addWidget(heading, 0, Qt::AlignHCenter);
  auto* unitLine = new QHBoxLayout;
  unitLine->setSpacing(0);
  unitLine->addStretch(1);
  unitLine->addWidget(MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Temperature in:")));
  label3_ = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral(" Degrees F"));
  unitLine->addWidget(label3_);
  unitLine->addStretch(1);
  page->addLayout(unitLine);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(4);
  page->addLayout(grid);
  grid->addWidget(MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("ASTM Slag Fulidity Condition"), true), 0,
                  0, Qt::AlignBottom);
  const QString columns[2] = {QStringLiteral("Coal and Biomass Data Base"), QStringLiteral("Coal Data Base")};
  for (int c = 0; c < 2; ++c) {
    grid->addWidget(MakeLabel(this, Indexed("Label5", c), columns[c], true), 0, c + 1, Qt::AlignHCenter);
  }
  for (int r = 0; r < 5; ++r) {
    grid->addWidget(MakeLabel(this, Indexed("Label6", r), QString::fromUtf8(kRowCaptions[r])), r + 1, 0);
    text1_[r] = MakeDisplay(this, Indexed("Text1", r));
    text2_[r] = MakeDisplay(this, Indexed("Text2", r));
    grid->addWidget(text1_[r], r + 1, 1);
    grid->addWidget(text2_[r], r + 1, 2);
  }

  page->addLayout(MakeResultButtons(
      this, "Command2", {{"Command1", "Note 12", &kNoteSeggainiSources}, {"Command4", "Note 8", &kNoteCriticalViscosity}},
      "Command3"));
}

void SeggainiWindow::Display() {
  const model::SeggainiDisplay d = model::DisplaySeggaini(session_.State());
  label3_->setText(Q(d.unit));
  for (int r = 0; r < 5; ++r) {
    text1_[r]->setText(Q(d.coalBiomass[r]));
    text2_[r]->setText(Q(d.coalOnly[r]));
  }
}

}  // namespace kilnar::ui
