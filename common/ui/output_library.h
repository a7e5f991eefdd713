#pragma once
// Charts, printing and PDF files live in the program's output library,
// lib<name>_output.so beside its window library, with Qt Charts, Print Support
// and Svg: windows that show no chart and print nothing start without loading
// those. The windows reach the library through the hooks below, which its code
// installs (InstallOutputParts and the program's own chart openers); the
// first use loads it. A program that links the output code in (the scenario
// harness, the tests) installs the hooks itself and never loads the library.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace common::ui {

class PrinterService;

// A chart window as the windows hold it; the output library builds it.
class ChartWindowBase : public QWidget {
 public:
  using QWidget::QWidget;
  // Draws the chart again from what its source sees now.
  virtual void Redraw() = 0;
};

struct OutputHooks {
  // The system printer, its preview and PDF files.
  PrinterService* printer = nullptr;
  // Runs a command that draws (a PDF, a picture); arguments[0] is the command.
  int (*runDrawingCommand)(const QStringList& arguments) = nullptr;
};

OutputHooks& Output();

// Loads the output library unless its hooks are installed already. False when
// it cannot be loaded; `problem` then says why, as the dynamic loader words it.
bool EnsureOutputLibrary(QString* problem = nullptr);

// Runs a command that draws through the output library's hook. A library that
// cannot be loaded ends it with one line on stderr ("PROGRAM: the output
// library cannot be loaded: ...") and status 1.
int RunOutputCommand(const QString& program, const QStringList& arguments);

// EnsureOutputLibrary for a window: a library that cannot be loaded is
// reported in a message box.
bool EnsureOutputLibraryForWindow();

}  // namespace common::ui
