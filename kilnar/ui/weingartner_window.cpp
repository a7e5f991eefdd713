#include "kilnar/ui/weingartner_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "kilnar/io/report.h"
#include "kilnar/model/ash_calc.h"
#include "kilnar/model/window_display.h"
#include "kilnar/ui/form_parts.h"
#include "kilnar/ui/notes.h"
#include "kilnar/ui/result_buttons.h"
#include "kilnar/ui/session.h"

namespace kilnar::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
float ReadSingle(const QLineEdit* field) { return common::StoreSingle(common::Val(field->text().toStdString())); }

void MakeBold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
}

}  // namespace

WeingartnerWindow::WeingartnerWindow(Session& session) : session_(session) {
  setObjectName(QStringLiteral("WEINGARTNER"));
  setWindowTitle(QStringLiteral("Ash Fusion Temperature (after Weingartner & Rhodes)"));
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  Load();
}

void WeingartnerWindow::BuildControls() {
  const auto label9 = [this](int index, const QString& caption) {
    label9_[index] = MakeLabel(this, Indexed("Label9", index), caption);
    return label9_[index];
  };

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(14, 12, 14, 12);
  page->setSpacing(10);

  auto* heading = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Estimated Ash Fusion Properties"), true);
  QFont headingFont = heading->font();
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
  heading->setFont(headingFont);
  page->addWidget(heading, 0, Qt::AlignHCenter);
  auto* unitLine = new QHBoxLayout;
  unitLine->addStretch(1);
  label10_[0] = MakeLabel(this, Indexed("Label10", 0), QStringLiteral("Temperature in"));
  label10_[1] = MakeLabel(this, Indexed("Label10", 1), QStringLiteral("Deg F"));
  unitLine->addWidget(label10_[0]);
  unitLine->addWidget(label10_[1]);
  unitLine->addStretch(1);
  page->addLayout(unitLine);

  // Fusion temperatures: reducing and oxidizing columns.
  auto* fusion = new QGridLayout;
  fusion->setHorizontalSpacing(14);
  fusion->setVerticalSpacing(4);
  page->addLayout(fusion);
  auto* condition = label9(0, QStringLiteral("ASTM Slag Fluidity Condition"));
  MakeBold(condition);
  fusion->addWidget(condition, 0, 0);
  const QString columns[2] = {QStringLiteral("Reducing Conditions"), QStringLiteral("Oxidizing Conditions")};
  for (int c = 0; c < 2; ++c) {
    auto* caption = MakeLabel(this, Indexed("Label7", c), columns[c], true);
    fusion->addWidget(caption, 0, c + 1, Qt::AlignHCenter);
  }
  const int rowIndex[4] = {0, 1, 2, 4};
  const QString rows[4] = {QStringLiteral("Initial Deformation (1)"), QStringLiteral("Height = Width"),
                           QStringLiteral("Height = Width / 2"), QStringLiteral("Fluid")};
  for (int i = 0; i < 4; ++i) {
    fusion->addWidget(MakeLabel(this, Indexed("Label6", rowIndex[i]), rows[i]), i + 1, 0);
    text3_[i] = MakeDisplay(this, Indexed("Text3", i));
    text4_[i] = MakeDisplay(this, Indexed("Text4", i));
    fusion->addWidget(text3_[i], i + 1, 1);
    fusion->addWidget(text4_[i], i + 1, 2);
  }
  fusion->setColumnStretch(3, 1);

  // Varkel temperatures and the three entered-temperature estimates. Each
  // row: caption, [entry, unit,] value, unit.
  auto* props = new QGridLayout;
  props->setHorizontalSpacing(8);
  props->setVerticalSpacing(6);
  page->addLayout(props);
  const int valueColumn = 4;
  props->addWidget(label9(8, QStringLiteral("Sticky Point for Sludge Ash (4)")), 0, 0, 1, 3);
  text9_ = MakeDisplay(this, QStringLiteral("Text9"));
  props->addWidget(text9_, 0, valueColumn);
  props->addWidget(label9(9, QStringLiteral("Deg F")), 0, valueColumn + 1);
  props->addWidget(label9(2, QStringLiteral("Temperature of Critical Viscosity (6)")), 1, 0, 1, 3);
  text8_ = MakeDisplay(this, QStringLiteral("Text8"));
  props->addWidget(text8_, 1, valueColumn);
  props->addWidget(label9(7, QStringLiteral("Deg F")), 1, valueColumn + 1);

  props->addWidget(label9(10, QStringLiteral("Surface Tension at")), 2, 0);
  text10_ = MakeEntry(this, QStringLiteral("Text10"), 7);
  props->addWidget(text10_, 2, 1);
  props->addWidget(label9(11, QStringLiteral("Deg F")), 2, 2);
  text11_ = MakeDisplay(this, QStringLiteral("Text11"), 16);
  props->addWidget(text11_, 2, valueColumn);
  props->addWidget(label9(12, QStringLiteral("dyne/cm")), 2, valueColumn + 1);

  label13_ = MakeLabel(this, QStringLiteral("Label13"), QStringLiteral("Between 60 Deg F and"));
  props->addWidget(label13_, 3, 0);
  text13_ = MakeEntry(this, QStringLiteral("Text13"), 7);
  props->addWidget(text13_, 3, 1);
  label14_ = MakeLabel(this, QStringLiteral("Label14"), QStringLiteral("Deg F"));
  props->addWidget(label14_, 3, 2);
  props->addWidget(MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("Mean Heat Capacity")), 3, 3);
  text12_ = MakeDisplay(this, QStringLiteral("Text12"), 16);
  props->addWidget(text12_, 3, valueColumn);
  label12_ = MakeLabel(this, QStringLiteral("Label12"), QStringLiteral("Btu/lb Deg F "));
  label12_->setMinimumWidth(label12_->fontMetrics().horizontalAdvance(QStringLiteral("Kcal/Kg Deg C ")) + 4);
  props->addWidget(label12_, 3, valueColumn + 1);

  props->addWidget(label9(1, QStringLiteral("Viscosity at")), 4, 0);
  text6_ = MakeEntry(this, QStringLiteral("Text6"), 7);
  props->addWidget(text6_, 4, 1);
  props->addWidget(label9(6, QStringLiteral("Deg F")), 4, 2);
  text7_ = MakeDisplay(this, QStringLiteral("Text7"), 16);
  props->addWidget(text7_, 4, valueColumn);
  props->addWidget(label9(5, QStringLiteral("poise")), 4, valueColumn + 1);
  for (QLineEdit* entry : {text10_, text13_, text6_}) entry->setAlignment(Qt::AlignRight);
  props->setColumnStretch(valueColumn + 2, 1);

  page->addLayout(MakeResultButtons(this, "Command1",
                                    {{"Command5", "Note 1", &kNoteWattFereday},
                                     {"Command2", "Note 3", &kNoteLyon},
                                     {"Command6", "Note7", &kNoteSlagHeatCapacity},
                                     {"Command4", "Note 8", &kNoteCriticalViscosity},
                                     {"Command3", "Note9", &kNoteWattFereday}},
                                    "Command7"));

  connect(text10_, &QLineEdit::textChanged, this, &WeingartnerWindow::SurfaceTensionTempChanged);
  connect(text13_, &QLineEdit::textChanged, this, &WeingartnerWindow::HeatCapacityTempChanged);
  connect(text6_, &QLineEdit::textChanged, this, &WeingartnerWindow::ViscosityTempChanged);
}

void WeingartnerWindow::Load() {
  model::AshState& state = session_.State();
  const model::WeingartnerEntries entries = model::WeingartnerEntriesOnOpen(state);
  session_.SetLoading(true);
  text10_->setText(Q(entries.surfaceTensionTemp));
  text13_->setText(Q(entries.heatCapacityTemp));
  text6_->setText(Q(entries.viscosityTemp));
  session_.SetLoading(false);

  session_.Calculate();

  const QString unitName = Q(state.UnitName);
  for (QLabel* unit : {label9_[6], label9_[7], label9_[9], label9_[11], label10_[1], label14_}) unit->setText(unitName);
  const bool metric = state.UnitSystem == model::kMetricUnits;
  label12_->setText(metric ? QStringLiteral("cal/gram Deg C") : QStringLiteral("Btu/lb Deg F"));
  label13_->setText(Q(model::WeingartnerCaptionsOnOpen(state).heatCapacityFrom));
  Display();
}

void WeingartnerWindow::Display() {
  const model::WeingartnerDisplay d = model::DisplayWeingartner(session_.State(), !text10_->text().isEmpty());
  const QString unit = Q(d.unit);
  for (QLabel* label : {label10_[1], label9_[6], label9_[7], label9_[9], label9_[11], label14_}) label->setText(unit);
  label12_->setText(Q(d.heatCapacityUnit));
  for (int i = 0; i < 4; ++i) {
    text3_[i]->setText(Q(d.reducing[i]));
    text4_[i]->setText(Q(d.oxidizing[i]));
  }
  text7_->setText(Q(d.viscosity));
  text8_->setText(Q(d.tcv));
  text9_->setText(Q(d.stickyPoint));
  text11_->setText(Q(d.surfaceTension));
  if (d.clearSurfaceTensionTemp) text10_->setText(QString());
  text12_->setText(Q(d.heatCapacity));
  // Clearing the entry runs its change handler, which puts 1 back and shows
  // the heat capacity there.
  if (d.clearHeatCapacityTemp) text13_->setText(QString());
}

void WeingartnerWindow::ShowViscosity() { text7_->setText(Q(model::WeingartnerViscosityText(session_.State()))); }

io::WeingartnerFields WeingartnerWindow::ReportFields() const {
  return {text10_->text().toStdString(), text6_->text().toStdString(), text7_->text().toStdString()};
}

bool WeingartnerWindow::HoldEntry(QLineEdit* field, float& held, float value) {
  held = value;
  // A held 0 puts 1 back into the field, which runs its change handler again.
  if (held == 0) field->setText(QStringLiteral("1"));
  if (session_.Loading()) return false;
  session_.Calculate();
  return true;
}

void WeingartnerWindow::SurfaceTensionTempChanged() {
  if (HoldEntry(text10_, session_.State().SurfaceTensionTemp, ReadSingle(text10_))) Display();
}

void WeingartnerWindow::HeatCapacityTempChanged() {
  model::AshState& state = session_.State();
  // Held in deg F. A Celsius entry is converted from the number as typed and
  // rounded to single once, so that the deg C text the window writes on
  // opening gives back the same held temperature.
  const double typed = common::Val(text13_->text().toStdString());
  const float fahrenheit = common::StoreSingle(state.UnitSystem == model::kMetricUnits ? typed * 1.8 + 32 : typed);
  if (HoldEntry(text13_, state.HeatCapacityTemp, fahrenheit)) Display();
}

void WeingartnerWindow::ViscosityTempChanged() {
  // Only the viscosity follows this entry.
  if (HoldEntry(text6_, session_.State().EnteredTemperature, ReadSingle(text6_))) ShowViscosity();
}

}  // namespace kilnar::ui
