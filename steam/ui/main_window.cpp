#include "steam/ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "common/runtime/format.h"
#include "common/runtime/single.h"
#include "common/runtime/val.h"
#include "common/ui/controls.h"
#include "common/ui/services.h"
#include "steam/model/steam_report.h"
#include "steam/model/if97_comparison.h"
#include "steam/ui/compare_chart.h"
#include "steam/ui/form_helpers.h"
#include "steam/ui/if97_labels.h"
#include "steam/ui/steam_program.h"

namespace steam::ui {

CompareChartOpener& CompareChartHook() {
  static CompareChartOpener opener = nullptr;
  return opener;
}

namespace {

using common::StoreSingle;

struct ResultSpec {
  const char* field;
  const char* captionName;  // Label12(index), or Label13
  int captionIndex;         // -1: no index
  const char* caption;
  const char* unitLabel;
  QuantityKind kind;
  bool temperature;
  int position;             // the SteamResults position shown
  const char* pattern;      // display pattern
};

// The result fields in the order a calculation fills them.
constexpr ResultSpec kResultSpecs[17] = {
    {"Text17", "Label12", 0, "Feedwater Enthalpy", "Label23", kEnergy, false, kFeedEnthalpy, "####.#"},
    {"Text25", "Label12", 1, "Steam Enthalpy", "Label15", kEnergy, false, kSteamEnthalpy, "####.#"},
    {"Text9", "Label12", 2, "Degrees Superheat", "Label7", kEnergy, true, kSuperheatDegrees, "####.#"},
    {"Text10", "Label12", 3, "Superheat Enthalpy", "Label19", kEnergy, false, kSuperheatEnthalpy, "####.#"},
    {"Text11", "Label13", -1, "Enthalpy Gain Across Boiler", "Label20", kEnergy, false, kEnthalpyGain, "####.#"},
    {"Text12", "Label12", 4, "Saturation Temperature", "Label8", kEnergy, true, kSatTemp, "####.#"},
    {"Text13", "Label12", 5, "Saturation Enthalpy", "Label21", kEnergy, false, kSatEnthalpy, "####.#"},
    {"Text14", "Label12", 6, "Saturated Liquid Specific Vol.", "Label28", kVolume, false, kSatLiquidVolume, "#0.#####"},
    {"Text15", "Label12", 7, "Saturated Vapor Specific Vol.", "Label29", kVolume, false, kSatVapourVolume, "#0.###"},
    {"Text16", "Label12", 8, "Enthalpy Saturated Liquid", "Label22", kEnergy, false, kSatLiquidEnthalpy, "####.#"},
    {"Text18", "Label12", 9, "Vaporization Enthalpy", "Label24", kEnergy, false, kVaporizationEnthalpy, "####.#"},
    {"Text19", "Label12", 10, "Saturated Vapor Enthalpy", "Label25", kEnergy, false, kSatVapourEnthalpy, "####.#"},
    {"Text20", "Label12", 11, "Saturated Liquid Entropy", "Label30", kEntropy, false, kSatLiquidEntropy, "##0.###"},
    {"Text21", "Label12", 12, "Vaporization Entropy", "Label31", kEntropy, false, kVaporizationEntropy, "##0.###"},
    {"Text22", "Label12", 13, "Saturated Vapor Entropy", "Label32", kEntropy, false, kSatVapourEntropy, "##0.###"},
    {"Text23", "Label12", 15, "Saturated Liquid Internal Energy", "Label26", kEnergy, false, kSatLiquidEnergy, "####.#"},
    {"Text24", "Label12", 16, "Saturated Vapor Internal Energy", "Label27", kEnergy, false, kSatVapourEnergy, "####.#"},
};
// The first rows form the boiler column of the result table, the rest the saturated steam column.
constexpr int kBoilerRows = 7;

constexpr const char* kMissingInputs = "STEAM AND FEEDWATER TEMPERATURE AND STEAM PRESSURE ARE REQUIRED";

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
  return Named(new QLabel(text, parent), name);
}

QLabel* Heading(const QString& name, const QString& text, QWidget* parent, int pointDelta) {
  QLabel* label = NewLabel(name, text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + pointDelta);
  label->setFont(font);
  return label;
}

QFrame* Panel(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

}  // namespace

MainWindow::MainWindow(SteamProgram& program) : program_(program), state_(program.State()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Steam - Steam Properties Calculator by Varkel Consultants"));
  setAttribute(Qt::WA_DeleteOnClose);
  BuildMenu();
  BuildControls();
}

void MainWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FILE"));
  // Items are children of the window, named as in the window design; a null
  // menu puts the item on the menu bar itself.
  auto addItem = [this](QMenu* menu, const char* name, const QString& text, std::function<void()> handler) {
    auto* action = Named(new QAction(text, this), QLatin1String(name));
    connect(action, &QAction::triggered, this, std::move(handler));
    if (menu != nullptr) {
      menu->addAction(action);
    } else {
      menuBar()->addAction(action);
    }
    return action;
  };
  common::ui::SetStandardShortcut(addItem(file, "PRINT", QStringLiteral("&Print"), [this] { PrintReport(); }),
                                  QKeySequence::Print);
  addItem(file, "PRINTPREVIEW", QStringLiteral("Print Pre&view..."), [this] { PreviewReport(); });
  addItem(file, "EXPORTPDF", QStringLiteral("&Export PDF..."), [this] { ExportReport(); });
  file->addSeparator();
  // Only one of the two Quit items takes the key: a key shared by two is taken by neither.
  common::ui::SetStandardShortcut(addItem(file, "Quit", QStringLiteral("&Quit"), [] { common::ui::QuitProgram(); }),
                                  QKeySequence::Quit);
  addItem(nullptr, "ABOUT", QStringLiteral("&About Steam"), [this] { ShowAbout(); });
  addItem(nullptr, "QuitNow", QStringLiteral("&Quit"), [] { common::ui::QuitProgram(); });
}

void MainWindow::BuildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* page = new QVBoxLayout(central);

  QLabel* title = Heading(QStringLiteral("Label2"), QStringLiteral("Thermodynamic Properties of Steam"), central, 6);
  title->setAlignment(Qt::AlignCenter);
  page->addWidget(title);

  // Pressure and temperature converters.
  auto* converters = new QHBoxLayout;
  page->addLayout(converters);
  QFrame* pressurePanel = Panel(central);
  auto* pressure = new QGridLayout(pressurePanel);
  pressure->addWidget(Heading(QStringLiteral("Label16(1)"), QStringLiteral("Pressure Converter "), pressurePanel, 1), 0, 0, 1, 3);
  pressure->addWidget(NewLabel(QStringLiteral("Label1"), QStringLiteral("Steam Pressure"), pressurePanel), 1, 0);
  text1_ = Named(new QLineEdit(pressurePanel), QStringLiteral("Text1"));
  pressure->addWidget(text1_, 1, 1);
  auto* units = new QWidget(pressurePanel);
  auto* unitGrid = new QGridLayout(units);
  unitGrid->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kConverterUnitCount; ++i) {
    option1_[i] = Named(new common::ui::OptionButton(Q(std::string(ConverterUnitCaption(i))), units), Indexed("Option1", i));
    unitGrid->addWidget(option1_[i], i % 3, i / 3);
    connect(option1_[i], &common::ui::OptionButton::Click, this, [this, i] {
      state_.pressureUnit = i;
      Convert();
    });
  }
  pressure->addWidget(units, 2, 0, 1, 3);
  pressure->addWidget(NewLabel(QStringLiteral("Label3(0)"), QStringLiteral("="), pressurePanel), 3, 0, Qt::AlignRight);
  text3_ = Named(new QLineEdit(pressurePanel), QStringLiteral("Text3"));
  text3_->setReadOnly(true);
  pressure->addWidget(text3_, 3, 1);
  pressure->addWidget(NewLabel(QStringLiteral("Label4"), QStringLiteral("Atmospheres (absolute)"), pressurePanel), 3, 2);
  converters->addWidget(pressurePanel, 3);

  QFrame* temperaturePanel = Panel(central);
  auto* temperature = new QGridLayout(temperaturePanel);
  temperature->addWidget(Heading(QStringLiteral("Label16(0)"), QStringLiteral("Temperature Converter "), temperaturePanel, 1), 0, 0, 1, 4);
  text27_ = Named(new QLineEdit(temperaturePanel), QStringLiteral("Text27"));
  text28_ = Named(new QLineEdit(temperaturePanel), QStringLiteral("Text28"));
  text26_ = Named(new QLineEdit(temperaturePanel), QStringLiteral("Text26"));
  text5_ = Named(new QLineEdit(temperaturePanel), QStringLiteral("Text5"));
  text28_->setReadOnly(true);
  text5_->setReadOnly(true);
  temperature->addWidget(text27_, 1, 0);
  temperature->addWidget(NewLabel(QStringLiteral("Label17(0)"), QStringLiteral("Deg. C ="), temperaturePanel), 1, 1);
  temperature->addWidget(text28_, 1, 2);
  temperature->addWidget(NewLabel(QStringLiteral("Label17(1)"), QStringLiteral("Deg. F"), temperaturePanel), 1, 3);
  temperature->addWidget(text26_, 2, 0);
  temperature->addWidget(NewLabel(QStringLiteral("Label17(5)"), QStringLiteral("Deg. F ="), temperaturePanel), 2, 1);
  temperature->addWidget(text5_, 2, 2);
  temperature->addWidget(NewLabel(QStringLiteral("Label17(4)"), QStringLiteral("Deg. C"), temperaturePanel), 2, 3);
  temperature->setRowStretch(3, 1);
  converters->addWidget(temperaturePanel, 2);

  // Unit choice and the two commands.
  auto* middle = new QHBoxLayout;
  page->addLayout(middle);
  QFrame* unitPanel = Panel(central);
  auto* unitChoice = new QGridLayout(unitPanel);
  unitChoice->addWidget(Heading(QStringLiteral("Label5(0)"), QStringLiteral("English Units"), unitPanel, 0), 0, 0, 1, 2);
  unitChoice->addWidget(Heading(QStringLiteral("Label5(1)"), QStringLiteral("Metric Units"), unitPanel, 0), 0, 3, 1, 3);
  static const char* const kBoxCaptions[3] = {"Btu", "k cal", "k joules"};
  for (int i = 0; i < 3; ++i) {
    check1_[i] = Named(new QCheckBox(QLatin1String(kBoxCaptions[i]), unitPanel), Indexed("Check1", i));
    // A check box raises its click whenever its value changes, by the user or by program.
    connect(check1_[i], &QCheckBox::toggled, this, [this, i] { UnitChoice(i); });
  }
  QLabel* englishDeg = NewLabel(QStringLiteral("Label5(2)"), QStringLiteral("Deg. F, &&"), unitPanel);
  QLabel* metricDeg = NewLabel(QStringLiteral("Label5(3)"), QStringLiteral("Deg. C, &&"), unitPanel);
  // With a buddy the label reads "&&" as one ampersand.
  englishDeg->setBuddy(check1_[0]);
  metricDeg->setBuddy(check1_[1]);
  unitChoice->addWidget(englishDeg, 1, 0);
  unitChoice->addWidget(check1_[0], 1, 1);
  unitChoice->addWidget(NewLabel(QStringLiteral("Label3(1)"), QStringLiteral("or"), unitPanel), 1, 2, Qt::AlignCenter);
  unitChoice->addWidget(metricDeg, 1, 3);
  unitChoice->addWidget(check1_[1], 1, 4);
  unitChoice->addWidget(check1_[2], 1, 5);
  unitChoice->setColumnMinimumWidth(2, 40);
  middle->addWidget(unitPanel);
  middle->addStretch(1);
  auto* commands = new QVBoxLayout;
  command1_ = Named(new QPushButton(QStringLiteral("Calculate Steam Properties"), central), QStringLiteral("Command1"));
  command2_ = Named(new QPushButton(QStringLiteral("Saturated Steam Properties"), central), QStringLiteral("Command2"));
  command1_->setDefault(true);
  commands->addWidget(command1_);
  commands->addWidget(command2_);
  compareBox_ = Named(new QCheckBox(QStringLiteral("Compare with IAPWS-IF97"), central), QStringLiteral("Check2"));
  compareBox_->setToolTip(QStringLiteral("Show beside each result the value of IAPWS-IF97, the international standard "
                                         "for water and steam, and the program's deviation from it."));
  compareChart_ = Named(new QPushButton(QStringLiteral("Compare Chart"), central), QStringLiteral("Command3"));
  compareChart_->setVisible(false);
  // Beside the commands, so that the row keeps its height.
  auto* compare = new QVBoxLayout;
  compare->addWidget(compareBox_);
  compare->addWidget(compareChart_);
  middle->addLayout(compare);
  middle->addLayout(commands);
  connect(compareBox_, &QCheckBox::toggled, this, [this](bool on) {
    SaveCompareSetting(on);
    ShowComparisonState();
  });
  connect(compareChart_, &QPushButton::clicked, this, &MainWindow::ShowCompareChart);
  connect(command1_, &QPushButton::clicked, this, &MainWindow::Calculate);
  connect(command2_, &QPushButton::clicked, this, [this] { program_.ShowSaturationWindow(); });

  QLabel* note = NewLabel(QStringLiteral("Label18"),
                          QStringLiteral("Note: The accuracy of some property values decline above 100 atmospheres steam pressure."),
                          central);
  note->setWordWrap(true);
  page->addWidget(note);

  // Inputs, shaded light red.
  QFrame* inputPanel = Panel(central);
  auto* inputs = new QGridLayout(inputPanel);
  text6_ = ShadedField(QStringLiteral("Text6"), kInputShade, inputPanel);
  text8_ = ShadedField(QStringLiteral("Text8"), kInputShade, inputPanel);
  text7_ = ShadedField(QStringLiteral("Text7"), kInputShade, inputPanel);
  label6_ = NewLabel(QStringLiteral("Label6"), QString(), inputPanel);
  label14_ = NewLabel(QStringLiteral("Label14"), QString(), inputPanel);
  inputs->addWidget(NewLabel(QStringLiteral("Label9"), QStringLiteral("Steam Temperature"), inputPanel), 0, 0);
  inputs->addWidget(text6_, 0, 1);
  inputs->addWidget(label6_, 0, 2);
  inputs->addWidget(NewLabel(QStringLiteral("Label11"), QStringLiteral("Feedwater Temperature"), inputPanel), 1, 0);
  inputs->addWidget(text8_, 1, 1);
  inputs->addWidget(label14_, 1, 2);
  inputs->addWidget(NewLabel(QStringLiteral("Label10"), QStringLiteral("Steam Pressure (atmospheres - abs.)"), inputPanel), 2, 0);
  inputs->addWidget(text7_, 2, 1);
  inputs->setColumnStretch(2, 1);
  page->addWidget(inputPanel);
  connect(text6_, &QLineEdit::textChanged, this, [this] { TemperatureChanged(text6_, state_.steamTempF); });
  connect(text8_, &QLineEdit::textChanged, this, [this] { TemperatureChanged(text8_, state_.feedTempF); });
  connect(text7_, &QLineEdit::textChanged, this,
          [this] { state_.pressureHeld = StoreSingle(common::Val(S(text7_->text()))); });

  // Results, shaded light yellow, in two columns.
  QFrame* resultPanel = Panel(central);
  auto* results = new QGridLayout(resultPanel);
  QLabel* tableHeading = Heading(QStringLiteral("Label12(14)"), QStringLiteral("Steam Table Data"), resultPanel, 1);
  results->addWidget(tableHeading, 0, 0, 1, 7, Qt::AlignHCenter);
  for (int i = 0; i < static_cast<int>(results_.size()); ++i) {
    const ResultSpec& spec = kResultSpecs[i];
    const QString captionName = spec.captionIndex < 0 ? QLatin1String(spec.captionName) : Indexed(spec.captionName, spec.captionIndex);
    ResultRow& row = results_[i];
    row.field = ShadedField(QLatin1String(spec.field), kResultShade, resultPanel);
    row.field->setReadOnly(true);
    row.field->setFocusPolicy(Qt::ClickFocus);
    row.unit = NewLabel(QLatin1String(spec.unitLabel), QString(), resultPanel);
    row.kind = spec.kind;
    row.temperature = spec.temperature;
    const int column = i < kBoilerRows ? 0 : 4;
    const int line = 1 + (i < kBoilerRows ? i : i - kBoilerRows);
    results->addWidget(NewLabel(captionName, QLatin1String(spec.caption), resultPanel), line, column);
    results->addWidget(row.field, line, column + 1);
    // The IF97 comparison sits beside the unit and takes no room while hidden.
    row.comparison = MakeComparisonLabel(QLatin1String(spec.field) + QStringLiteral("IF97"), resultPanel);
    auto* unitCell = new QHBoxLayout;
    unitCell->setContentsMargins(0, 0, 0, 0);
    unitCell->setSpacing(10);
    unitCell->addWidget(row.unit);
    unitCell->addWidget(row.comparison);
    unitCell->addStretch(1);
    results->addLayout(unitCell, line, column + 2);
  }
  results->setColumnMinimumWidth(3, 24);
  results->setColumnStretch(2, 1);
  results->setColumnStretch(6, 1);
  results->setRowStretch(1 + static_cast<int>(results_.size()) - kBoilerRows, 1);
  page->addWidget(resultPanel);

  for (QLineEdit* field : {text1_, text3_, text27_, text28_, text26_, text5_, text6_, text8_, text7_}) field->setMaximumWidth(110);
  for (const ResultRow& row : results_) {
    row.field->setFixedWidth(90);
    row.field->setAlignment(Qt::AlignRight);
  }

  connect(text1_, &QLineEdit::textChanged, this, &MainWindow::Convert);
  connect(text26_, &QLineEdit::textChanged, this, [this] {
    text5_->setText(Q(common::Format(FahrenheitToCelsius(common::Val(S(text26_->text()))), "##,###.#")));
  });
  connect(text27_, &QLineEdit::textChanged, this, [this] {
    text28_->setText(Q(common::Format(CelsiusToFahrenheit(common::Val(S(text27_->text()))), "##,###.#")));
  });

  setTabOrder(text6_, text8_);
  setTabOrder(text8_, text7_);
  setTabOrder(text7_, command1_);
  setTabOrder(command1_, command2_);
}

void MainWindow::Load() {
  if (state_.firstLoad == 0) state_.firstLoad = 1;
  if (state_.firstLoad == 1) {
    option1_[0]->Select();
    check1_[1]->setChecked(true);
  }
  state_.firstLoad = 2;
  compareBox_->setChecked(CompareSettingOn());
}

bool MainWindow::EnglishTicked() const { return check1_[0]->isChecked(); }

void MainWindow::ReceiveTransfer(const QString& pressureText, const QString& steamTempText) {
  text7_->setText(pressureText);
  text6_->setText(steamTempText);
}

void MainWindow::UnitChoice(int box) {
  if (state_.unitGuard == 0) state_.unitSystem = box;
  state_.unitGuard = 1;
  // Unticking a ticked box runs this procedure again, nested; the guard keeps
  // the choice and the nested run clears it, so nothing more is unticked here.
  if (state_.unitSystem != 0) check1_[0]->setChecked(false);
  if (state_.unitSystem != 1 && state_.unitGuard == 1) check1_[1]->setChecked(false);
  if (state_.unitSystem != 2 && state_.unitGuard == 1) check1_[2]->setChecked(false);
  state_.unitGuard = 0;
  WriteUnitLabels();
}

void MainWindow::WriteUnitLabels() {
  const UnitTexts& texts = UnitTextsFor(state_.unitSystem);
  const QString temperature = Q(std::string(texts.temperature));
  label6_->setText(temperature);
  label14_->setText(temperature);
  for (const ResultRow& row : results_) {
    std::string_view text = texts.energy;
    if (row.temperature) {
      text = texts.temperature;
    } else if (row.kind == kVolume) {
      text = texts.volume;
    } else if (row.kind == kEntropy) {
      text = texts.entropy;
    }
    row.unit->setText(Q(std::string(text)));
  }
}

void MainWindow::Convert() {
  const std::optional<double> atm = ConvertToAtmospheres(state_.pressureUnit, common::Val(S(text1_->text())));
  if (atm) text3_->setText(Q(common::PlainText(*atm)));
}

void MainWindow::TemperatureChanged(QLineEdit* field, float& heldF) {
  const double typed = common::Val(S(field->text()));
  heldF = StoreSingle(check1_[0]->isChecked() ? typed : CelsiusToFahrenheit(typed));
}

void MainWindow::Calculate() {
  const float product = StoreSingle(static_cast<double>(state_.pressureHeld) * state_.steamTempF * state_.feedTempF);
  if (product == 0) {
    common::ui::MsgBox(QLatin1String(kMissingInputs), common::ui::kOkOnly, QStringLiteral("WARNING"));
    return;
  }
  CalculateProcedure();
}

void MainWindow::CalculateProcedure() {
  TemperatureChanged(text6_, state_.steamTempF);
  TemperatureChanged(text8_, state_.feedTempF);
  const double typedAtm = common::Val(S(text7_->text()));
  const float pressureAtm = StoreSingle(typedAtm);
  state_.pressureHeld = StoreSingle(typedAtm * kPsiPerAtm);

  const SteamOutcome outcome =
      CalculateSteamProperties(SteamInputs{state_.steamTempF, state_.feedTempF, pressureAtm, state_.unitSystem});
  if (!outcome.ok()) {
    ClearResults();
    common::ui::MsgBox(Q(std::string(OutOfRangeMessage(outcome.badEntry))),
                       common::ui::kOkOnly | common::ui::kIconExclamation, QStringLiteral("Steam"));
    return;
  }
  state_.results = outcome.point.results;
  lastPoint_ = outcome.point;
  lastInputs_ = SteamInputs{state_.steamTempF, state_.feedTempF, pressureAtm, state_.unitSystem};
  ShowResults(outcome.point);
}

void MainWindow::ShowResults(const SteamPoint& point) {
  for (std::size_t i = 0; i < results_.size(); ++i) {
    const ResultSpec& spec = kResultSpecs[i];
    results_[i].field->setText(Q(common::Format(ProgramDisplayValue(point, spec.position, state_.unitSystem), spec.pattern)));
  }
  hasResults_ = true;
  ShowComparisonState();
}

void MainWindow::ShowComparisonState() {
  const bool on = compareBox_->isChecked();
  state_.compareIf97 = on;
  compareChart_->setVisible(on);
  // The comparison follows the unit system of the calculation shown, as the result fields do.
  const int unitSystem = lastInputs_.unitSystem;
  const ResultValues if97 = on && hasResults_ ? If97Counterparts(lastInputs_) : ResultValues{};
  for (std::size_t i = 0; i < results_.size(); ++i) {
    QLabel* label = results_[i].comparison;
    label->setVisible(on && hasResults_);
    if (!label->isVisible()) continue;
    const ResultSpec& spec = kResultSpecs[i];
    const std::optional<double> standard = If97DisplayValue(if97, spec.position, unitSystem);
    ShowComparison(label, standard, DeviationPercent(ProgramDisplayValue(lastPoint_, spec.position, unitSystem), standard),
                   spec.pattern);
  }
  if (compareChartWindow_) compareChartWindow_->Redraw();
  emit ComparisonChanged();
}

EnthalpyCurve MainWindow::CompareCurve() const {
  // The entered pressure and unit choice, as a calculation would read them now.
  return BuildEnthalpyCurve(StoreSingle(common::Val(S(text7_->text()))), state_.unitSystem);
}

void MainWindow::ShowCompareChart() {
  if (compareChartWindow_.isNull()) {
    if (!common::ui::EnsureOutputLibraryForWindow() || CompareChartHook() == nullptr) return;
    compareChartWindow_ = CompareChartHook()([this] { return CompareCurve(); }, this);
  }
  compareChartWindow_->Redraw();
  compareChartWindow_->show();
  compareChartWindow_->raise();
}

void MainWindow::ClearResults() {
  for (const ResultRow& row : results_) row.field->clear();
  hasResults_ = false;
  ShowComparisonState();
}

void MainWindow::PrintReport() {
  common::ui::PrintDocument(this, SteamReportDocument(state_.results, state_.unitSystem));
}

void MainWindow::PreviewReport() {
  common::ui::PreviewDocument(this, SteamReportDocument(state_.results, state_.unitSystem));
}

void MainWindow::ExportReport() {
  const QString path = common::ui::SaveFileDialog(this, QStringLiteral("Export PDF"),
                                                  QStringLiteral("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"));
  if (path.isEmpty()) return;
  if (!common::ui::ExportPdf(SteamReportDocument(state_.results, state_.unitSystem), path)) {
    common::ui::MsgBox(QStringLiteral("The PDF file could not be written."),
                       common::ui::kOkOnly | common::ui::kIconStop, QStringLiteral("Steam"));
  }
}

void MainWindow::ShowAbout() { program_.ShowAboutBox(); }

}  // namespace steam::ui
