#include "kilnar/ui/analysis_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kilnar/model/window_display.h"
#include "kilnar/ui/form_parts.h"
#include "kilnar/ui/placement.h"
#include "kilnar/ui/session.h"

namespace kilnar::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const char* const kBasisCaptions[model::kAnalysisBases] = {
    "Oxide wt.% excluding SO3",
    "Oxide wt.% for Si, Al, Ca, Mg and Fe2O3.",
    "Oxide mol%  for Si, Al, Ca, Mg, Fe2O3, Ti, Na, K (ex. SO3)",
    "Oxide mol % for all Fe as FeO (ex. SO3)",
    "Oxide wt.% for all Fe as Fe2O3 (ex. SO3)",
    "Oxide mol % for all Fe as Fe2O3 (ex. SO3)",
};

}  // namespace

AnalysisWindow::AnalysisWindow(Session& session) : session_(session) {
  setObjectName(QStringLiteral("ANALYSIS"));
  setWindowTitle(QStringLiteral("Normalized Analysis"));
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  session_.Calculate();
  option1_[0]->Select();
}

void AnalysisWindow::BuildControls() {
  auto* page = new QHBoxLayout(this);
  page->setContentsMargins(14, 12, 14, 12);
  page->setSpacing(16);

  // The two columns with their totals.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  page->addLayout(grid);
  // Columns: caption, as received, (the second total's caption), normalised.
  grid->addWidget(MakeLabel(this, Indexed("Label2", 13), QStringLiteral("Component"), true), 0, 0);
  grid->addWidget(MakeLabel(this, Indexed("Label1", 0), QStringLiteral("As Received"), true), 0, 1, Qt::AlignHCenter);
  grid->addWidget(MakeLabel(this, Indexed("Label1", 1), QStringLiteral("Normalized"), true), 0, 3, Qt::AlignHCenter);
  for (int i = 0; i < 11; ++i) {
    label2_[i] = MakeLabel(this, Indexed("Label2", i), QString());
    text1_[i] = MakeDisplay(this, Indexed("Text1", i));
    grid->addWidget(label2_[i], i + 1, 0);
    grid->addWidget(text1_[i], i + 1, 1);
  }
  // The normalised column counts down: row i is Text1(21 - i).
  for (int i = 0; i < 11; ++i) {
    text1_[21 - i] = MakeDisplay(this, Indexed("Text1", 21 - i));
    grid->addWidget(text1_[21 - i], i + 1, 3);
  }
  grid->addWidget(MakeLine(this, QStringLiteral("Line1")), 12, 0, 1, 4);
  grid->addWidget(MakeLabel(this, Indexed("Label2", 11), QStringLiteral("Total"), true), 13, 0);
  text14_[0] = MakeDisplay(this, Indexed("Text14", 0));
  grid->addWidget(text14_[0], 13, 1);
  grid->addWidget(MakeLabel(this, Indexed("Label2", 12), QStringLiteral("Total"), true), 13, 2, Qt::AlignRight);
  text14_[1] = MakeDisplay(this, Indexed("Text14", 1));
  grid->addWidget(text14_[1], 13, 3);
  grid->setRowStretch(14, 1);

  // The basis options and the Return button.
  auto* side = new QVBoxLayout;
  side->setSpacing(10);
  page->addLayout(side);
  auto* frame = new QGroupBox(QStringLiteral("Normalization Basis"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* options = new QVBoxLayout(frame);
  options->setSpacing(4);
  for (int k = 0; k < model::kAnalysisBases; ++k) {
    option1_[k] = MakeOption(frame, Indexed("Option1", k), QString::fromUtf8(kBasisCaptions[k]));
    // The click handler deselects the others itself.
    option1_[k]->setAutoExclusive(false);
    options->addWidget(option1_[k]);
    connect(option1_[k], &common::ui::OptionButton::Click, this, [this, k] { BasisClicked(k); });
  }
  side->addWidget(frame);
  side->addStretch(1);
  auto* back = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Return to Kilnar"));
  connect(back, &QPushButton::clicked, this, [this] { ReturnAndUnload(this, kPlacementSteps); });
  side->addWidget(back, 0, Qt::AlignRight);
}

void AnalysisWindow::BasisClicked(int basis) {
  if (session_.Loading()) return;
  session_.SetLoading(true);
  for (int k = 0; k < model::kAnalysisBases; ++k) option1_[k]->setChecked(k == basis);
  basis_ = basis;
  session_.SetLoading(false);
  Display();
}

void AnalysisWindow::Display() {
  const model::AnalysisDisplay d = model::DisplayAnalysis(session_.State(), basis_, session_.MineralTexts());
  for (int i = 0; i < 11; ++i) {
    label2_[i]->setText(Q(d.captions[i]));
    text1_[i]->setText(Q(d.asReceived[i]));
    text1_[21 - i]->setText(Q(d.normalised[i]));
  }
  text14_[0]->setText(Q(d.asReceivedTotal));
  text14_[1]->setText(Q(d.normalisedTotal));
}

}  // namespace kilnar::ui
