#include "common/tests/harness_program.h"

#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/runtime/line_printer.h"
#include "common/ui/about_box.h"
#include "common/ui/controls.h"
#include "common/ui/services.h"
#include "common/ui/title_window.h"

namespace common::tests {

namespace {

using namespace common::ui;

const QString kTitle = QStringLiteral("Harness");
const QString kFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

template <typename T>
T* Named(T* object, const QString& name) {
  object->setObjectName(name);
  return object;
}

// A window that blocks the others until it is closed.
QWidget* NewModalWindow() {
  auto* window = Named(new QWidget, QStringLiteral("MODAL"));
  window->setWindowTitle(QStringLiteral("Modal"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(Named(new QLabel(QStringLiteral("Close me first"), window), QStringLiteral("Label1")));
  auto* close = Named(new QPushButton(QStringLiteral("Close"), window), QStringLiteral("cmdClose"));
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  layout->addWidget(close);
  return window;
}

class MainWindow : public QMainWindow {
 public:
  MainWindow() {
    setObjectName(QStringLiteral("HARNESS"));
    setWindowTitle(QStringLiteral("Harness Main"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon(QStringLiteral("selftest")));
    BuildMenus();
    BuildControls();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == text3_ && event->type() == QEvent::FocusIn) label8_->setText(QStringLiteral("Text3 focused"));
    return QMainWindow::eventFilter(watched, event);
  }

 private:
  QAction* AddItem(QMenu* menu, const QString& name, const QString& text, void (MainWindow::*handler)()) {
    QAction* action = Named(menu->addAction(text), name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  }

  void BuildMenus() {
    QMenu* file = Named(menuBar()->addMenu(QStringLiteral("&File")), QStringLiteral("FILEMENU"));
    AddItem(file, QStringLiteral("OPEN_FILE"), QStringLiteral("&Open..."), &MainWindow::OpenFile);
    AddItem(file, QStringLiteral("PRINT_IT"), QStringLiteral("&Print"), &MainWindow::Print);
    AddItem(file, QStringLiteral("PREVIEW_IT"), QStringLiteral("Pre&view"), &MainWindow::Preview);
    AddItem(file, QStringLiteral("PDF_IT"), QStringLiteral("Export P&DF..."), &MainWindow::Pdf);
    AddItem(file, QStringLiteral("LOCKED"), QStringLiteral("Locked"), &MainWindow::Quit)->setEnabled(false);
    AddItem(file, QStringLiteral("QUITBOX"), QStringLiteral("&Quit"), &MainWindow::Quit);
    QMenu* help = Named(menuBar()->addMenu(QStringLiteral("&Help")), QStringLiteral("HELPMENU"));
    AddItem(help, QStringLiteral("ABOUT"), QStringLiteral("&About"), &MainWindow::About);
  }

  void BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grid = new QGridLayout(central);

    text1_ = Named(new QLineEdit(central), QStringLiteral("Text1(0)"));
    auto* label1 = Named(new QLabel(QStringLiteral("Length 0"), central), QStringLiteral("Label1"));
    auto* label2 = Named(new QLabel(QStringLiteral("Changes 0"), central), QStringLiteral("Label2"));
    connect(text1_, &QLineEdit::textChanged, this, [this, label1, label2](const QString& text) {
      label1->setText(QStringLiteral("Length %1").arg(text.size()));
      label2->setText(QStringLiteral("Changes %1").arg(++changes_));
    });
    grid->addWidget(text1_, 0, 0);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(label2, 0, 2);

    text2_ = Named(new QPlainTextEdit(central), QStringLiteral("Text2"));
    text2_->setMaximumHeight(60);
    grid->addWidget(text2_, 1, 0, 1, 3);

    auto* frame = Named(new QGroupBox(QStringLiteral("Units"), central), QStringLiteral("Frame1"));
    auto* frameLayout = new QHBoxLayout(frame);
    auto* label3 = Named(new QLabel(QStringLiteral("None"), central), QStringLiteral("Label3"));
    const QString units[2] = {QStringLiteral("Metric"), QStringLiteral("English")};
    for (int i = 0; i < 2; ++i) {
      auto* option = Named(new OptionButton(units[i], frame), QStringLiteral("Option1(%1)").arg(i));
      connect(option, &OptionButton::Click, this, [this, label3, i, units] {
        label3->setText(QStringLiteral("%1 %2").arg(units[i]).arg(++optionClicks_));
      });
      frameLayout->addWidget(option);
    }
    grid->addWidget(frame, 2, 0);
    grid->addWidget(label3, 2, 1);

    auto* check = Named(new QCheckBox(QStringLiteral("Show extra"), central), QStringLiteral("Check1"));
    auto* label4 = Named(new QLabel(QStringLiteral("Extra"), central), QStringLiteral("Label4"));
    label4->hide();
    connect(check, &QCheckBox::toggled, label4, &QWidget::setVisible);
    grid->addWidget(check, 3, 0);
    grid->addWidget(label4, 3, 1);

    auto* list = Named(new QListWidget(central), QStringLiteral("List1"));
    list->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
    list->setMaximumHeight(70);
    auto* label5 = Named(new QLabel(QStringLiteral("Picked -1"), central), QStringLiteral("Label5"));
    connect(list, &QListWidget::currentRowChanged, label5,
            [label5](int row) { label5->setText(QStringLiteral("Picked %1").arg(row)); });
    grid->addWidget(list, 4, 0);
    grid->addWidget(label5, 4, 1);

    auto* label6 = Named(new ClickableLabel(QStringLiteral("Click me"), central), QStringLiteral("Label6"));
    connect(label6, &ClickableLabel::Click, this,
            [this, label6] { label6->setText(QStringLiteral("Clicked %1").arg(++labelClicks_)); });
    grid->addWidget(label6, 5, 0);

    auto* label7 = Named(new QLabel(central), QStringLiteral("Label7"));
    auto* ask = Named(new QPushButton(QStringLiteral("Ask"), central), QStringLiteral("Command1"));
    connect(ask, &QPushButton::clicked, this, [this, label7] {
      if (MsgBox(QStringLiteral("Keep the text?"), kYesNo + kIconQuestion, kTitle) == kResultYes) {
        label7->setText(QStringLiteral("Kept"));
      } else {
        text1_->setText(QString());
        label7->setText(QStringLiteral("Cleared"));
      }
    });
    grid->addWidget(ask, 6, 0);
    grid->addWidget(label7, 6, 1);

    auto* locked = Named(new QPushButton(QStringLiteral("Locked"), central), QStringLiteral("Command2"));
    locked->setEnabled(false);
    grid->addWidget(locked, 6, 2);

    text3_ = Named(new QLineEdit(central), QStringLiteral("Text3"));
    text3_->installEventFilter(this);
    label8_ = Named(new QLabel(central), QStringLiteral("Label8"));
    grid->addWidget(text3_, 7, 0);
    grid->addWidget(label8_, 7, 1);

    auto* modal = Named(new QPushButton(QStringLiteral("Modal"), central), QStringLiteral("Command4"));
    connect(modal, &QPushButton::clicked, this, [] { NewModalWindow()->show(); });
    grid->addWidget(modal, 8, 0);

    status_ = Named(new QLabel(central), QStringLiteral("Label9"));
    grid->addWidget(status_, 8, 1, 1, 2);

    // Deliberately waits in a nested event loop, as a window must never do:
    // the harness's watchdog has to stop the run instead of hanging.
    auto* wait = Named(new QPushButton(QStringLiteral("Wait"), central), QStringLiteral("Command5"));
    connect(wait, &QPushButton::clicked, this, [] {
      QEventLoop loop;
      loop.exec();
    });
    grid->addWidget(wait, 9, 0);

    auto* exit = Named(new QPushButton(QStringLiteral("Exit"), central), QStringLiteral("Command3"));
    connect(exit, &QPushButton::clicked, this, &MainWindow::Quit);
    grid->addWidget(exit, 9, 2);
  }

  void OpenFile() {
    const QString path = OpenFileDialog(this, QStringLiteral("Open"), kFilter);
    if (path.isEmpty()) {
      status_->setText(QStringLiteral("Cancelled"));
      return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      MsgBox(QStringLiteral("Cannot read %1").arg(QFileInfo(path).fileName()), kIconStop, kTitle);
      return;
    }
    text2_->setPlainText(QString::fromUtf8(file.readAll()));
    status_->setText(QStringLiteral("Read %1").arg(QFileInfo(path).fileName()));
  }

  // Two pages: a bold heading, the field's text at column 5 and its length at column 30.
  common::PrintDocument Report() const {
    common::LinePrinter printer;
    printer.SetBold(true);
    printer.Text("Harness Report");
    printer.SetBold(false);
    printer.EndLine();
    printer.EndLine();
    printer.Tab(5);
    printer.Text(text1_->text().toStdString());
    printer.Tab(30);
    printer.Number(static_cast<double>(text1_->text().size()));
    printer.Text("characters");
    printer.EndLine();
    printer.NewPage();
    printer.Text("Page two");
    printer.EndLine();
    printer.EndDoc();
    return printer.Documents().front();
  }

  void Print() { common::ui::PrintDocument(this, Report()); }
  void Preview() { PreviewDocument(this, Report()); }
  void Pdf() {
    const QString path = SaveFileDialog(this, QStringLiteral("Export PDF"), QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    if (path.isEmpty()) return;
    status_->setText(ExportPdf(Report(), path) ? QStringLiteral("Exported") : QStringLiteral("Export failed"));
  }

  void About() {
    ShowAboutBox(AboutTexts{QStringLiteral("AboutBox"), QStringLiteral("About Harness"), QStringLiteral("Harness"),
                            QStringLiteral("Version 1.0  December 12, 2026"),
                            QStringLiteral("Harness exercises every control, seam and shared window that the "
                                           "scenario runner drives, so that the runner can be tested on its own."),
                            ProgramIcon(QStringLiteral("selftest"))});
  }

  void Quit() { QuitProgram(); }

  QLineEdit* text1_ = nullptr;
  QPlainTextEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLabel* label8_ = nullptr;
  QLabel* status_ = nullptr;
  int changes_ = 0;
  int optionClicks_ = 0;
  int labelClicks_ = 0;
};

// Starts with the title window; its first tick opens the main window, whose
// load stops the timer.
class Session : public ProgramSession {
 public:
  Session() {
    title_ = new TitleWindow(TitleTexts{QStringLiteral("Harness by Varkel Consultants"),
                                        ProgramIcon(QStringLiteral("selftest")), QStringLiteral("  Harness CALC"), 30,
                                        true, QStringLiteral("Scenario Harness")});
    QObject::connect(title_->Timer1(), &ActionTimer::Tick, title_, [this] { ShowMain(); });
    title_->show();
  }
  ~Session() override {
    delete main_.data();
    delete title_.data();
  }

 private:
  void ShowMain() {
    if (main_.isNull()) {
      main_ = new MainWindow;
      title_->StopTimer();
    }
    main_->show();
  }

  QPointer<TitleWindow> title_;
  QPointer<MainWindow> main_;
};

}  // namespace

std::unique_ptr<ProgramSession> StartHarnessProgram() { return std::make_unique<Session>(); }

}  // namespace common::tests
