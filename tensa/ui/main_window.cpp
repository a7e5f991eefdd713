/*
 * Builds and drives the calculator's main window. Element and compound lists sit on the left;
 * equation captions, five temperature fields with out-of-range marks and the result fields sit in
 * the centre; the picked record's data and the unit option buttons sit on the right. All
 * calculation lives in the model: the window keeps one Selection, feeds it through PickElement,
 * PickCompound, EnterTemperature and ToggleCompoundMode, and copies the texts from
 * model::Recalculate into the controls. Each recalculation also redraws an open chart. That chart
 * is made on demand through a hook and rebuilds its curve from the same Selection and the fields
 * that are filled.
 */
#include "tensa/ui/main_window.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/runtime/format.h"
#include "common/ui/controls.h"
#include "tensa/model/table.h"
#include "tensa/model/vapour_curve.h"
#include "tensa/ui/vapour_chart.h"

namespace tensa::ui {

// Returns a reference so an opener can be installed; while it stays null, ShowChart opens no
// chart.
VapourChartOpener& VapourChartHook() {
  static VapourChartOpener opener = nullptr;
  return opener;
}

namespace {

namespace model = tensa::model;

// Passes the view's size explicitly, so the text need not end in a null character.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Builds indexed object names, e.g. Indexed("Text5", 2) gives "Text5(2)".
QString Indexed(const char* family, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(index); }

// Indices of the pressure-unit option buttons, in the order they are shown.
constexpr int kPressureOptions[] = {0, 1, 2, 6, 7, 8};

// Shown on label2_[2] in element mode; ToggleCompoundMode swaps it with kCompoundReturn.
constexpr auto kElementPrompt = "Click Here if Compound Tensa's are of Interest";
constexpr auto kCompoundReturn = "Click Here to Return to Element Screen";
constexpr auto kSourceReferences =
    "Source: Antoine coefficients of the elements from a published magazine article; further coefficients, "
    "boiling points and weights from three standard handbooks of chemistry, chemical engineering and physics.";

// A list box that gets the keyboard focus without picking a row: a row is
// picked only by the user (a click or an arrow key) or by the program.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // Every focus arrival is handed on as if by mouse, so tabbing into a list does not fire
  // currentRowChanged and pick a row.
  void focusInEvent(QFocusEvent* event) override {
    // The item view makes its first row current when focus arrives other
    // than by the mouse; handing it a mouse focus reason keeps the pick empty.
    QFocusEvent asByMouse(event->type(), Qt::MouseFocusReason);
    QListWidget::focusInEvent(&asByMouse);
  }
};

// Keeps a hidden control's place in its layout, so the window does not jump
// when a note or mark comes and goes.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// Gives the bold font shared by every heading and caption label.
QFont LabelFont() {
  QFont font(QStringLiteral("Sans Serif"), 10);
  font.setBold(true);
  return font;
}

}  // namespace

// The window deletes itself when closed. BuildControls must run before Load, because Load hides,
// fills and selects controls that BuildControls creates.
MainWindow::MainWindow(MainWindowHooks hooks, QWidget* parent) : QMainWindow(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("TENSA"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Vapor Pressure Calculator by Varkel Consultants"));
  BuildControls();
  Load();
}

// --- Building -------------------------------------------------------------

void MainWindow::BuildControls() {
  auto* quit = menuBar()->addAction(QStringLiteral("Quit"));
  quit->setObjectName(QStringLiteral("QUITBOX"));
  common::ui::SetStandardShortcut(quit, QKeySequence::Quit);
  // quit and showAbout are called without a check, so the hooks must supply both; only
  // stopTitleTimer is checked, in Load.
  connect(quit, &QAction::triggered, this, [this] { hooks_.quit(); });
  auto* about = menuBar()->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("Box"));
  connect(about, &QAction::triggered, this, [this] { hooks_.showAbout(); });

  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  columns->setSpacing(16);
  columns->addWidget(BuildLeftColumn());
  // Only the centre column stretches, so extra width goes to the temperature and result grid.
  columns->addWidget(BuildCentreColumn(), 1);
  columns->addWidget(BuildRightColumn());
  setCentralWidget(central);
  // These notes are shown and hidden as temperatures are typed and records picked; keeping their
  // space stops the columns from shifting.
  for (QWidget* note : {static_cast<QWidget*>(label4_), static_cast<QWidget*>(label2_[1]),
                        static_cast<QWidget*>(label2_[2]), static_cast<QWidget*>(label1_[15])}) {
    KeepPlaceWhenHidden(note);
  }
  for (QWidget* mark : marks_) KeepPlaceWhenHidden(mark);

  // The five temperature fields follow each other left to right.
  for (int i = 0; i + 1 < model::kRowCount; ++i) setTabOrder(text5_[i], text5_[i + 1]);
}

QWidget* MainWindow::BuildLeftColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  // Each heading is stored in label1_ at its index, because later code changes captions by that
  // index, e.g. label1_[14] for the pressure unit.
  auto makeHeading = [&](int index, const char* caption) {
    label1_[index] = new QLabel(QLatin1String(caption), column);
    label1_[index]->setObjectName(Indexed("Label1", index));
    label1_[index]->setFont(LabelFont());
    layout->addWidget(label1_[index]);
  };
  // label1_[5] heads the element list and label1_[22] the compound list; ShowScreen shows one pair
  // at a time.
  makeHeading(5, "Element");
  list1_ = new ListBox(column);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setMinimumWidth(190);
  layout->addWidget(list1_, 1);
  makeHeading(22, "Compound");
  list2_ = new ListBox(column);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setMinimumWidth(190);
  layout->addWidget(list2_, 1);
  // currentRowChanged also fires with -1 when a list is cleared; both handlers return early on a
  // negative row.
  connect(list1_, &QListWidget::currentRowChanged, this, &MainWindow::SelectElement);
  connect(list2_, &QListWidget::currentRowChanged, this, &MainWindow::SelectCompound);
  return column;
}

QWidget* MainWindow::BuildCentreColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  // Names and styles a label without placing it, so each caller decides the layout.
  auto label = [&](QLabel* made, const QString& name) {
    made->setObjectName(name);
    made->setFont(LabelFont());
    return made;
  };
  auto heading = [&](int index, const char* caption) {
    label1_[index] = label(new QLabel(QLatin1String(caption), column), Indexed("Label1", index));
    return label1_[index];
  };

  // All three clickable labels, including "Highlight Element in List", toggle compound mode when
  // clicked.
  label2_[0] = new common::ui::ClickableLabel(QStringLiteral("Highlight Element in List"), column);
  label2_[1] = new common::ui::ClickableLabel(
      QStringLiteral("Vapor Pressure Estimates for Compounds of this Element are Available"), column);
  label2_[2] = new common::ui::ClickableLabel(QLatin1String(kElementPrompt), column);
  for (int i = 0; i < 3; ++i) {
    label(label2_[i], Indexed("Label2", i));
    label2_[i]->setCursor(Qt::PointingHandCursor);
    connect(label2_[i], &common::ui::ClickableLabel::Click, this, &MainWindow::ToggleCompoundMode);
  }
  label2_[1]->setWordWrap(true);
  label2_[2]->setStyleSheet(QStringLiteral("color: #1a4fa0;"));

  // Shown by SelectElement when the element's coefficient A is 0, in which case no calculation
  // runs.
  label4_ = label(new QLabel(QStringLiteral("Antoine Coefficient Data for this element are not available."), column),
                  QStringLiteral("Label4"));
  label4_->setStyleSheet(QStringLiteral("color: #b00000;"));
  command2_ = new QPushButton(QStringLiteral("Clear"), column);
  command2_->setObjectName(QStringLiteral("Command2"));
  connect(command2_, &QPushButton::clicked, this, &MainWindow::Clear);

  auto* top = new QHBoxLayout;
  top->addWidget(label2_[0], 1);
  top->addWidget(command2_);
  layout->addLayout(top);
  layout->addWidget(label4_);
  layout->addWidget(label2_[1]);
  layout->addWidget(label2_[2]);
  layout->addSpacing(8);

  layout->addWidget(heading(12, "Vapor Pressure (Tensa) Function Described by:"));
  // Starts with the Antoine captions; Recalculate and SelectCompound replace both texts to fit the
  // record's equation form.
  label3_[0] = label(new QLabel(Q(model::kAntoineCaptions.equation), column), QStringLiteral("Label3(0)"));
  label3_[1] = label(new QLabel(QStringLiteral("Tensa in mm Hg, T in Degrees C"), column), QStringLiteral("Label3(1)"));
  for (QLabel* caption : label3_) {
    caption->setContentsMargins(16, 0, 0, 0);
    layout->addWidget(caption);
  }
  layout->addSpacing(8);
  layout->addWidget(heading(2, "Calculated Values of Vapor Pressure"));

  // The temperature row, its out-of-range marks and the result row share five columns.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  auto* temperatureHeading = new QHBoxLayout;
  temperatureHeading->addWidget(heading(4, "Input Temperature"));
  temperatureHeading->addWidget(heading(10, "Degrees C"));
  temperatureHeading->addStretch(1);
  // Grid rows: 0 temperature heading, 1 fields, 2 marks, 3 out-of-range note, 4 boiling point, 5
  // result heading, 6 results.
  grid->addLayout(temperatureHeading, 0, 0, 1, model::kRowCount);
  for (int row = 0; row < model::kRowCount; ++row) {
    text5_[row] = new QLineEdit(column);
    text5_[row]->setObjectName(Indexed("Text5", row));
    text5_[row]->setMinimumWidth(80);
    // textChanged fires for changes made by the program as well as typing, so clearing a field
    // here also runs OnTemperatureText.
    connect(text5_[row], &QLineEdit::textChanged, this, [this, row] { OnTemperatureText(row); });
    grid->addWidget(text5_[row], 1, row);

    // Each mark is a checked option button that cannot take focus or clicks, so it only displays a
    // dot; OnTemperatureText shows it when its row is flagged.
    marks_[row] = new common::ui::OptionButton(QString(), column);
    marks_[row]->setObjectName(QStringLiteral("Option%1").arg(row + 3));
    marks_[row]->setAutoExclusive(false);
    marks_[row]->setChecked(true);
    marks_[row]->setFocusPolicy(Qt::NoFocus);
    marks_[row]->setAttribute(Qt::WA_TransparentForMouseEvents);
    marks_[row]->setToolTip(QStringLiteral("Temperature is outside of Applicable Range"));
    grid->addWidget(marks_[row], 2, row, Qt::AlignHCenter);

    text6_[row] = new QLineEdit(column);
    text6_[row]->setObjectName(Indexed("Text6", row));
    text6_[row]->setReadOnly(true);
    text6_[row]->setAlignment(Qt::AlignRight);
    // Tab skips the read-only result fields, while a click still focuses them so their text can be
    // selected.
    text6_[row]->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(text6_[row], 6, row);
  }
  label1_[15] = heading(15, "Temperature is outside of Applicable Range");
  label1_[15]->setStyleSheet(QStringLiteral("color: #b00000;"));
  grid->addWidget(label1_[15], 3, 0, 1, model::kRowCount);

  label5_ = label(new QLabel(Q(model::BoilingPointCaption(model::kCelsius)), column), QStringLiteral("Label5"));
  label5_->setWordWrap(true);
  text9_ = new QLineEdit(column);
  text9_->setObjectName(QStringLiteral("Text9"));
  text9_->setReadOnly(true);
  text9_->setAlignment(Qt::AlignRight);
  text9_->setFocusPolicy(Qt::ClickFocus);
  // The caption spans the first four columns and the boiling-point text takes the fifth.
  grid->addWidget(label5_, 4, 0, 1, 4);
  grid->addWidget(text9_, 4, 4);

  auto* resultHeading = new QHBoxLayout;
  resultHeading->addWidget(heading(13, "Calculated Values of Vapor Pressure"));
  resultHeading->addWidget(heading(14, "millimeters of mercury"));
  resultHeading->addStretch(1);
  grid->addLayout(resultHeading, 5, 0, 1, model::kRowCount);
  layout->addLayout(grid);
  layout->addStretch(1);

  text4_ = new QPlainTextEdit(QLatin1String(kSourceReferences), column);
  text4_->setObjectName(QStringLiteral("Text4"));
  text4_->setReadOnly(true);
  text4_->setFocusPolicy(Qt::ClickFocus);
  text4_->setFixedHeight(72);
  layout->addWidget(text4_);
  return column;
}

QWidget* MainWindow::BuildRightColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  auto field = [&](const QString& name) {
    auto* edit = new QLineEdit(column);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setMinimumWidth(130);
    return edit;
  };
  auto heading = [&](int index, const char* caption) {
    label1_[index] = new QLabel(QLatin1String(caption), column);
    label1_[index]->setObjectName(Indexed("Label1", index));
    label1_[index]->setFont(LabelFont());
    return label1_[index];
  };

  text1_ = field(QStringLiteral("Text1(0)"));
  text2_ = field(QStringLiteral("Text2(0)"));
  text3_ = field(QStringLiteral("Text3(0)"));
  text7_ = field(QStringLiteral("Text7(0)"));
  // text8_ slots: 0 and 1 hold the range in Celsius, 3 and 2 the minimum and maximum in the chosen
  // unit, 4 the symbol or formula, 5 the weight, 6 the source.
  for (int i = 0; i < 7; ++i) text8_[i] = field(Indexed("Text8", i));
  // Numeric fields are right-aligned; the symbol and source fields (4 and 6) keep the default
  // alignment.
  for (QLineEdit* number : {text2_, text3_, text7_, text8_[0], text8_[1], text8_[2], text8_[3], text8_[5]}) {
    number->setAlignment(Qt::AlignRight);
  }

  auto* data = new QGridLayout;
  int row = 0;
  // Puts a heading and its field side by side, then moves on to the next grid row.
  auto pair = [&](int labelIndex, const char* caption, QLineEdit* edit) {
    data->addWidget(heading(labelIndex, caption), row, 0);
    data->addWidget(edit, row, 1);
    ++row;
  };
  pair(0, "Element", text1_);
  pair(20, "Symbol", text8_[4]);
  pair(21, "Atomic Weight", text8_[5]);
  pair(1, "Antoine Coefficient \"A\"", text2_);
  pair(3, "Antoine Coefficient \"B\"", text3_);
  pair(6, "Antoine Coefficient \"C\"", text7_);
  data->addWidget(heading(18, "Applicable Temperature Range (Degrees C)"), row++, 0, 1, 2);
  pair(8, "Minimum", text8_[0]);
  pair(9, "Maximum", text8_[1]);
  auto* unitRange = new QHBoxLayout;
  unitRange->addWidget(heading(7, "Applicable Temperature Range"));
  unitRange->addWidget(heading(19, "Degrees C"));
  unitRange->addStretch(1);
  data->addLayout(unitRange, row++, 0, 1, 2);
  // The minimum goes to text8_[3] and the maximum to text8_[2], matching how ShowCoefficients and
  // OnTemperatureUnit fill them.
  pair(17, "Minimum", text8_[3]);
  pair(16, "Maximum", text8_[2]);
  pair(23, "Correlation Source", text8_[6]);
  layout->addLayout(data);
  layout->addSpacing(6);
  layout->addWidget(heading(11, "Units"));

  frame2_ = new QGroupBox(QStringLiteral("Temperature Units"), column);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* temperatureLayout = new QGridLayout(frame2_);
  // The four temperature units fill a 2-by-2 grid; the button index is the unit passed to the
  // model.
  for (int unit = 0; unit < 4; ++unit) {
    option2_[unit] = new common::ui::OptionButton(Q(model::TemperatureUnitName(unit)), frame2_);
    option2_[unit]->setObjectName(Indexed("Option2", unit));
    connect(option2_[unit], &common::ui::OptionButton::Click, this, [this, unit] { OnTemperatureUnit(unit); });
    temperatureLayout->addWidget(option2_[unit], unit / 2, unit % 2);
  }
  frame1_ = new QGroupBox(QStringLiteral("Pressure Units"), column);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* pressureLayout = new QGridLayout(frame1_);
  int place = 0;
  // Only these indexes get buttons, so option1_ slots 3, 4 and 5 stay empty. Buttons are placed by
  // order, not index: index 6 is fourth, at grid row 1, column 1.
  for (int index : kPressureOptions) {
    option1_[index] = new common::ui::OptionButton(Q(model::FindPressureUnit(index)->caption), frame1_);
    option1_[index]->setObjectName(Indexed("Option1", index));
    connect(option1_[index], &common::ui::OptionButton::Click, this, [this, index] { OnPressureUnit(index); });
    pressureLayout->addWidget(option1_[index], place / 2, place % 2);
    ++place;
  }
  layout->addWidget(frame2_);
  layout->addWidget(frame1_);
  layout->addStretch(1);

  auto* plot = new QPushButton(QStringLiteral("Vapor Pressure Curve"), column);
  plot->setObjectName(QStringLiteral("PlotCurve"));
  connect(plot, &QPushButton::clicked, this, &MainWindow::ShowChart);
  layout->addWidget(plot, 0, Qt::AlignRight);

  command1_ = new QPushButton(QStringLiteral("Exit"), column);
  command1_->setObjectName(QStringLiteral("Command1"));
  // Exit calls the same hook as the Quit menu action.
  connect(command1_, &QPushButton::clicked, this, [this] { hooks_.quit(); });
  layout->addWidget(command1_, 0, Qt::AlignRight);
  return column;
}

// --- Events ----------------------------------------------------------------

void MainWindow::Load() {
  selection_.temperatureUnit = model::kCelsius;
  selection_.compoundMode = 0;
  // The compound list, its heading, the no-data note and the compound prompts stay hidden until an
  // element is picked or compound mode is on.
  for (QWidget* hidden : std::initializer_list<QWidget*>{list2_, label4_, label1_[22], label2_[1], label2_[2]}) {
    hidden->hide();
  }
  if (hooks_.stopTitleTimer) hooks_.stopTitleTimer();
  // Starts with pressure index 0 (mm Hg, factor 1) and the first temperature unit marked.
  option1_[0]->Select();
  option2_[0]->Select();
  label1_[15]->hide();
  for (auto* mark : marks_) mark->hide();
  // Blocks currentRowChanged while the list fills, so no element is picked; the block ends with
  // this function.
  const QSignalBlocker blocker(list1_);
  // The list row equals the element number, which SelectElement relies on.
  for (int n = 0; n < model::ElementCount(); ++n) list1_->addItem(Q(model::Element(n).name));
  list1_->setCurrentRow(-1);
}

void MainWindow::OnPressureUnit(int index) {
  selection_.pressureUnit = index;
  // Called only with indexes in kPressureOptions, for which FindPressureUnit returns a unit.
  label1_[14]->setText(Q(model::FindPressureUnit(index)->caption));
  Recalculate();
}

// Changing unit empties every typed temperature and result, since their text was in the old unit.
// Range flags and marks are then cleared, and an open chart is redrawn.
void MainWindow::OnTemperatureUnit(int unit) {
  selection_.temperatureUnit = unit;
  option2_[unit]->setChecked(true);
  selection_.temperatureUnitName = std::string(model::TemperatureUnitName(unit));
  label5_->setText(Q(model::BoilingPointCaption(unit)));
  // Here the boiling point is shown in the chosen unit itself; a later Recalculate replaces it
  // with the pass's text, which for Rankine is in Fahrenheit.
  text9_->setText(Q(model::BoilingPointText(selection_, unit)));
  label1_[10]->setText(Q(selection_.temperatureUnitName));
  label1_[19]->setText(Q(selection_.temperatureUnitName));
  for (int row = 0; row < model::kRowCount; ++row) {
    text5_[row]->clear();
    text6_[row]->clear();
  }
  model::ClearRangeFlags(selection_);
  label1_[15]->hide();
  for (auto* mark : marks_) mark->hide();
  RedrawChart();
  // An empty Celsius minimum means no record is shown, so there is no range to convert.
  if (text8_[0]->text().isEmpty()) return;
  text8_[3]->setText(Q(model::RangeTextIn(text8_[0]->text().toStdString(), unit)));
  text8_[2]->setText(Q(model::RangeTextIn(text8_[1]->text().toStdString(), unit)));
}

void MainWindow::OnTemperatureText(int row) {
  // The flag is reset first, so a row that becomes empty or invalid no longer counts as out of
  // range.
  selection_.rangeFlags[row] = 0;
  const QString text = text5_[row]->text();
  // An empty field or a lone minus sign is taken as input still being typed: nothing is parsed,
  // and only the chart is redrawn.
  if (text.isEmpty() || text == QLatin1String("-")) {
    RedrawChart();  // the row's point goes
    return;
  }
  const std::optional<float> celsius = model::ReadTemperature(text.toStdString(), selection_.temperatureUnit);
  if (!celsius) {
    // Rejected text is removed. The textChanged signal then brings the empty text back through the
    // branch above.
    text5_[row]->clear();  // raises this event again with empty text
    return;
  }
  label1_[15]->hide();
  model::EnterTemperature(selection_, row, *celsius);
  // The mark follows the row's flag, so a row no longer flagged loses its mark.
  marks_[row]->setVisible(selection_.rangeFlags[row] == 1);
  // flaggedRows counts every flagged row, so the note stays while any row is out of range.
  if (selection_.flaggedRows > 0) label1_[15]->show();
  Recalculate();
}

void MainWindow::SelectElement(int row) {
  // Ignores -1, which the list sends when cleared or left with no current row.
  if (row < 0) return;
  Clear();
  label4_->hide();
  // The pick must come before sourceText and the boiling point are read, since both come from the
  // updated Selection.
  model::PickElement(selection_, row);
  const model::ElementRecord& element = model::Element(row);
  text1_->setText(Q(element.name));
  text8_[4]->setText(Q(element.symbol));
  ShowPassBoilingPoint();
  text8_[6]->setText(Q(selection_.sourceText));
  ShowCoefficients(element.a, element.b, element.c, element.minimum, element.maximum, element.atomicWeight);
  // Refreshes the unit captions, clears typed temperatures and converts the new range into the
  // chosen unit.
  OnTemperatureUnit(selection_.temperatureUnit);
  // The compound prompts appear only for elements that have compounds.
  label2_[1]->setVisible(element.compoundCount > 0);
  label2_[2]->setVisible(element.compoundCount > 0);
  // A zero A means no coefficients, e.g. Promethium; the note is shown and no results are
  // computed.
  if (element.a == 0) {
    label4_->show();
    return;
  }
  Recalculate();
}

// Row 0 is the blank first entry of the compound list; it gives an empty record and no results.
void MainWindow::SelectCompound(int row) {
  if (row < 0) return;
  label4_->hide();
  model::PickCompound(selection_, row);
  const model::CompoundRecord& compound = model::Compound(selection_.element, row);
  ShowPassBoilingPoint();
  text8_[6]->setText(Q(selection_.sourceText));
  text1_->setText(Q(compound.name));
  text8_[4]->setText(Q(compound.formula));
  ShowCoefficients(compound.a, compound.b, compound.c, compound.minimum, compound.maximum, compound.molecularWeight);
  OnTemperatureUnit(selection_.temperatureUnit);
  Recalculate();
  // Runs after Recalculate, so for forms 1, 2 and 3 these captions override the pass's; any other
  // form keeps the pass's captions.
  label1_[21]->setText(QStringLiteral("Molecular Weight"));
  if (compound.form == 1.0) {
    label3_[0]->setText(QStringLiteral("log10 [ Tensa ] = A - B/(T + C) "));
    label3_[1]->setText(QStringLiteral("Tensa in mm Hg, T in Degrees C"));
  } else if (compound.form == 2.0) {
    label3_[0]->setText(QStringLiteral("log10 [ Tensa ] = -52.23*B/T + C "));
    label3_[1]->setText(QStringLiteral("Tensa in mm Hg, T in Degrees K"));
  } else if (compound.form == 3.0) {
    label3_[0]->setText(QStringLiteral("Tensa = A * exp[(ln(T) - B)^2)/C] "));
    label3_[1]->setText(QStringLiteral("Tensa in mm Hg, T in Degrees K"));
  }
}

void MainWindow::ToggleCompoundMode() {
  model::ToggleCompoundMode(selection_);
  if (selection_.compoundMode == 1) {
    ShowScreen(true);
    label2_[2]->setText(QLatin1String(kCompoundReturn));
    label1_[0]->setText(QStringLiteral("Compound"));
    SetCoefficientCaptions(model::CaptionsOf(2));
    const QSignalBlocker blocker(list2_);
    list2_->clear();
    // The loop is inclusive from k = 0, so row 0 is the blank entry and row k is compound k.
    // Signals are blocked, so nothing is picked while the list fills.
    for (int k = 0; k <= model::CompoundCount(selection_.element); ++k) {
      list2_->addItem(Q(model::Compound(selection_.element, k).name));
    }
    list2_->setCurrentRow(-1);
    return;
  }
  // Back to the elements: show the element still picked, if there is one.
  if (list1_->currentRow() >= 0) SelectElement(list1_->currentRow());
  ShowScreen(false);
  label2_[2]->setText(QLatin1String(kElementPrompt));
  label1_[0]->setText(QStringLiteral("Element"));
  label1_[21]->setText(QStringLiteral("Atomic Weight"));
  SetCoefficientCaptions(model::kAntoineCaptions);
}

// Shows either the element list with its heading or the compound list with its heading.
void MainWindow::ShowScreen(bool compounds) {
  list1_->setVisible(!compounds);
  label1_[5]->setVisible(!compounds);
  label1_[22]->setVisible(compounds);
  list2_->setVisible(compounds);
}

void MainWindow::Clear() {
  for (QLineEdit* field : {text1_, text2_, text3_, text7_}) field->clear();
  // Slot 6, the source text, is left as it was.
  for (int i = 0; i <= 5; ++i) text8_[i]->clear();
  for (int row = 0; row < model::kRowCount; ++row) {
    text5_[row]->clear();
    text6_[row]->clear();
  }
  label4_->hide();
}

// --- Output ------------------------------------------------------------------

void MainWindow::Recalculate() {
  std::array<bool, model::kRowCount> filled{};
  // A row counts as filled only if it has text; rejected text has already been cleared, so it does
  // not count.
  for (int row = 0; row < model::kRowCount; ++row) filled[row] = !text5_[row]->text().isEmpty();
  const model::Recalculation pass = model::Recalculate(selection_, filled);
  option1_[selection_.pressureUnit]->Select();
  label5_->setText(Q(pass.boilingCaption));
  text9_->setText(Q(pass.boilingText));
  label3_[0]->setText(Q(pass.captions.equation));
  SetCoefficientCaptions(pass.captions);
  for (int row = 0; row < model::kRowCount; ++row) {
    // Only rows with a result are written; the other rows keep their current text.
    if (pass.rows[row]) text6_[row]->setText(Q(pass.rows[row]->text));
  }
  RedrawChart();
}

void MainWindow::ShowChart() {
  // Only one chart is opened; a second request brings the existing one to the front.
  if (chart_) {
    chart_->raise();
    chart_->activateWindow();
    return;
  }
  if (!common::ui::EnsureOutputLibraryForWindow() || VapourChartHook() == nullptr) return;
  // The builder reads the current Selection and fields on each call, so every redraw reflects the
  // latest input.
  chart_ = VapourChartHook()(
      [this] {
        std::array<bool, model::kRowCount> filled{};
        for (int row = 0; row < model::kRowCount; ++row) filled[row] = !text5_[row]->text().isEmpty();
        return model::BuildVapourCurve(selection_, filled);
      },
      this);
  chart_->show();
}

void MainWindow::RedrawChart() {
  if (chart_) chart_->Redraw();
}

void MainWindow::ShowPassBoilingPoint() {
  // The pass may use a different unit from the chosen one; for Rankine it shows Fahrenheit.
  const int unit = model::PassBoilingUnit(selection_.temperatureUnit);
  label5_->setText(Q(model::BoilingPointCaption(unit)));
  text9_->setText(Q(model::BoilingPointText(selection_, unit)));
}

void MainWindow::ShowCoefficients(double a, double b, double c, double minimum, double maximum, double weight) {
  text2_->setText(Q(common::Format(a, "##.###")));
  text3_->setText(Q(common::Format(b, "#,###,###.###")));
  text7_->setText(Q(common::Format(c, "####.###")));
  text8_[0]->setText(Q(model::RangeText(minimum)));
  // The unit-range fields first get the Celsius text; OnTemperatureUnit converts them afterwards.
  text8_[3]->setText(text8_[0]->text());
  text8_[1]->setText(Q(model::RangeText(maximum)));
  text8_[2]->setText(text8_[1]->text());
  text8_[5]->setText(Q(common::Format(weight, "###.###")));
}

void MainWindow::SetCoefficientCaptions(const model::FormCaptions& captions) {
  label1_[1]->setText(Q(captions.coefficientA));
  label1_[3]->setText(Q(captions.coefficientB));
  label1_[6]->setText(Q(captions.coefficientC));
}

}  // namespace tensa::ui
