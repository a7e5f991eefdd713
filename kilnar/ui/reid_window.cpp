#include "kilnar/ui/reid_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "kilnar/model/window_display.h"
#include "kilnar/ui/form_parts.h"
#include "kilnar/ui/notes.h"
#include "kilnar/ui/result_buttons.h"
#include "kilnar/ui/session.h"
#include "kilnar/ui/viscosity_chart.h"

namespace kilnar::ui {

ViscosityChartOpener& ViscosityChartHook() {
  static ViscosityChartOpener opener = nullptr;
  return opener;
}

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ReidWindow::ReidWindow(Session& session, bool varkel) : session_(session), varkel_(varkel) {
  setObjectName(varkel ? QStringLiteral("VARKEL") : QStringLiteral("REID"));
  setWindowTitle(varkel ? QStringLiteral("Ash Fusion Temperature (after Reid & Cohen + Varkel)")
                        : QStringLiteral("Ash Fusion Temperature (after Reid & Cohen)"));
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  Load();
}

void ReidWindow::BuildControls() {
  const auto label = [this](int index, const QString& caption) {
    label9_[index] = MakeLabel(this, Indexed("Label9", index), caption);
    return label9_[index];
  };
  const auto display = [this](int index, int chars = 10) {
    text2_[index] = MakeDisplay(this, Indexed("Text2", index), chars);
    return text2_[index];
  };

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(14, 12, 14, 12);
  page->setSpacing(10);

  // The Reid/Cohen results, one per row: caption, value, unit.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  page->addLayout(grid);
  int row = 0;
  grid->addWidget(label(2, QStringLiteral("Silica 'Percentage' of SI,Fe,Ca & Mg")), row, 0, 1, 2);
  grid->addWidget(display(5), row++, 2);
  grid->addWidget(label(7, QStringLiteral("Temperature at Critical Viscosity (Tcv)")), row, 0, 1, 2);
  grid->addWidget(display(6), row, 2);
  label1_ = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Deg F"));
  grid->addWidget(label1_, row++, 3);
  grid->addWidget(label(8, QStringLiteral("Base/Acid Ratio")), row, 0, 1, 2);
  grid->addWidget(display(0), row++, 2);
  grid->addWidget(label(9, QStringLiteral("Slagging Factor (RS)")), row, 0, 1, 2);
  grid->addWidget(display(1), row++, 2);
  grid->addWidget(label(10, QStringLiteral("Fouling Factor (RF)")), row, 0, 1, 2);
  grid->addWidget(display(2), row++, 2);

  // Viscosity at the reference temperature.
  grid->addWidget(label(0, varkel_ ? QStringLiteral("Viscosity at (2)") : QStringLiteral("Viscosity at ")), row, 0);
  grid->addWidget(label(3, QStringLiteral("2600 Deg. F")), row, 1);
  text5_ = MakeDisplay(this, QStringLiteral("Text5"), 10);
  grid->addWidget(text5_, row, 2);
  grid->addWidget(label(4, QStringLiteral("poise")), row++, 3);

  // Temperature at the viscosity the user enters.
  auto* entered = new QHBoxLayout;
  entered->setSpacing(8);
  text6_ = MakeDisplay(this, QStringLiteral("Text6"), 15);
  entered->addWidget(text6_);
  entered->addWidget(label(6, QStringLiteral("Deg F")));
  grid->addWidget(label(1, varkel_ ? QStringLiteral("Viscosity at (3)") : QStringLiteral("Viscosity at ")), row, 0);
  grid->addLayout(entered, row, 1);
  text7_ = MakeEntry(this, QStringLiteral("Text7"), 10);
  text7_->setAlignment(Qt::AlignRight);
  grid->addWidget(text7_, row, 2);
  grid->addWidget(label(5, QStringLiteral("poise")), row++, 3);
  if (varkel_) {
    grid->addWidget(label(24, QStringLiteral("Ca/P Mol Ratio (Ca3(PO4)2=1.5)")), row, 0, 1, 2);
    grid->addWidget(display(15), row++, 2);
    auto* lime = label(25, QStringLiteral("Addition of lime will increase fusion temperature."));
    QFont font = lime->font();
    font.setBold(true);
    lime->setFont(font);
    grid->addWidget(lime, row++, 0, 1, 4);
  } else {
    auto* hint = label(24, QStringLiteral("Enter Viscosity Above"));
    QFont font = hint->font();
    font.setItalic(true);
    hint->setFont(font);
    grid->addWidget(hint, row++, 2, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
  }
  grid->setColumnStretch(1, 1);

  // The Watt and Fereday viscosity table.
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(24);
  table->setVerticalSpacing(3);
  table->setContentsMargins(40, 8, 0, 8);
  grid->addLayout(table, row++, 0, 1, 4);
  auto* heading = label(14, QStringLiteral("Temperature Deg F"));
  auto* viscosityHeading = label(15, QStringLiteral("Viscosity (Poises)"));
  for (QLabel* caption : {heading, viscosityHeading}) {
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
  }
  heading->setMinimumWidth(heading->fontMetrics().horizontalAdvance(QStringLiteral("Temperature (Deg F)")) + 8);
  table->addWidget(heading, 0, 0, Qt::AlignHCenter);
  table->addWidget(viscosityHeading, 0, 1, Qt::AlignHCenter);
  table->setColumnStretch(2, 1);
  for (int i = 0; i < 8; ++i) {
    table->addWidget(label(16 + i, QString()), i + 1, 0, Qt::AlignHCenter);
    QLineEdit* value = display(7 + i, 10);
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    table->addWidget(value, i + 1, 1);
  }

  // Sulfur dioxide, in the value column of the results above.
  grid->addWidget(label(11, QStringLiteral("SO2 Emission (lb/MMBtu)")), row, 0, 1, 2);
  grid->addWidget(display(3), row++, 2);
  auto* sentence = label(12, QString::fromUtf8(model::kCaptureSentence));
  sentence->setWordWrap(true);
  grid->addWidget(sentence, row, 0, 1, 2);
  grid->addWidget(display(4), row, 2, Qt::AlignBottom);
  grid->addWidget(label(13, QStringLiteral("lb/MMBtu")), row++, 3, Qt::AlignBottom);
  label9_[13]->setMinimumWidth(label9_[13]->fontMetrics().horizontalAdvance(QStringLiteral("Kg/MMKcal")) + 4);

  QHBoxLayout* buttons = MakeResultButtons(
      this, "Command1",
      {{"Command2", varkel_ ? "Note 1" : "Note 10", varkel_ ? &kNoteVarkelSilica : &kNoteReidReference},
       {"Command3", varkel_ ? "Note 9" : "Note11", varkel_ ? &kNoteVarkelEstimate : &kNoteReidEstimate},
       {"Command5", varkel_ ? "Note 8" : "Note8", &kNoteCriticalViscosity}},
      "Command4");
  // The viscosity table as a chart, beside Return.
  auto* curve = MakeButton(this, QStringLiteral("ViscosityCurve"), QStringLiteral("Viscosity Curve"));
  connect(curve, &QPushButton::clicked, this, [this] { ShowViscosityChart(); });
  buttons->insertWidget(1, curve);
  page->addLayout(buttons);

  connect(text7_, &QLineEdit::textChanged, this, &ReidWindow::ViscosityChanged);
}

void ReidWindow::ShowViscosityChart() {
  if (chart_) {
    chart_->Redraw();
    chart_->raise();
    chart_->activateWindow();
    return;
  }
  if (!common::ui::EnsureOutputLibraryForWindow() || ViscosityChartHook() == nullptr) return;
  chart_ = ViscosityChartHook()(session_, this);
  chart_->show();
}

void ReidWindow::Load() {
  model::AshState& state = session_.State();
  session_.SetLoading(true);
  text7_->setText(Q(model::EnteredViscosityText(state)));
  session_.SetLoading(false);

  const model::ReidOpenCaptions captions = model::ReidCaptionsOnOpen(state);
  label9_[3]->setText(Q(captions.referenceTemperature));
  label9_[6]->setText(Q(captions.unitName));
  label9_[14]->setText(state.UnitSystem == model::kMetricUnits ? QStringLiteral("Temperature (Deg C)")
                                                               : QStringLiteral("Temperature (Deg F)"));
  session_.Calculate();
  Display();
}

void ReidWindow::ViscosityChanged() {
  model::AshState& state = session_.State();
  state.EnteredViscosity = common::StoreSingle(common::Val(text7_->text().toStdString()));
  // A zero or unreadable viscosity never reaches the calculation.
  if (state.EnteredViscosity == 0) text7_->setText(QStringLiteral("1"));
  if (session_.Loading()) return;
  session_.Calculate();
  Display();
}

void ReidWindow::Display() {
  const model::AshState& state = session_.State();
  const model::ReidDisplay d = varkel_ ? model::DisplayVarkel(state) : model::DisplayReid(state);
  text2_[0]->setText(Q(d.baseAcidRatio));
  text2_[1]->setText(Q(d.slaggingFactor));
  text2_[2]->setText(Q(d.foulingFactor));
  text2_[5]->setText(Q(d.silicaPercentage));
  if (!d.captureSentence.empty()) label9_[12]->setText(Q(d.captureSentence));
  text2_[6]->setText(Q(d.tcv));
  label1_->setText(Q(d.tcvUnit));
  label9_[14]->setText(Q(d.tableHeading));
  label9_[11]->setText(Q(d.so2Caption));
  label9_[13]->setText(Q(d.so2Unit));
  text2_[3]->setText(Q(d.so2Emission));
  text2_[4]->setText(Q(d.so2AfterCapture));
  text6_->setText(Q(d.tempAtViscosity));
  text5_->setText(Q(d.viscosity2600));
  for (int i = 0; i < 8; ++i) {
    label9_[16 + i]->setText(Q(d.tableTemperatures[i]));
    text2_[7 + i]->setText(Q(d.viscosityTable[i]));
  }
  if (varkel_) {
    text2_[15]->setText(Q(d.calciumPhosphorusRatio));
    label9_[25]->setVisible(d.limeNoteVisible);
  }
  if (chart_) chart_->Redraw();
}

}  // namespace kilnar::ui
