#pragma once
// The services the scenario harness installs in place of the real ones:
// message boxes are recorded and answered from a queue, file dialogs return
// queued paths, printed documents are captured as text, PDF export writes the
// real file, program end is recorded, and timers never fire by themselves.

#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <vector>

#include "common/ui/services.h"

namespace common::testing {

class ScriptedServices : public common::ui::MessageBoxService,
                         public common::ui::FileDialogService,
                         public common::ui::PrinterService,
                         public common::ui::ProgramEndService {
 public:
  struct ShownBox {
    QString text;
    int flags = 0;
    QString title;
    int line = 0;           // scenario line of the step that raised it
    bool expected = false;  // consumed by an expect-msgbox step
  };
  struct Queued {
    QString value;   // answer word, or file path ("" = cancel)
    int result = 0;  // answers: the result code of the word
    int line = 0;    // scenario line of the step that queued it
  };

  // Installs these services (timers stopped) as the current ones.
  void Install();

  // Script.
  // The scenario line of the step now running; queued entries and shown boxes carry it.
  void SetLine(int line) { line_ = line; }
  void QueueAnswer(const QString& button, int result) { answers_.push_back({button, result, line_}); }
  void QueueFile(const QString& path) { files_.push_back({path, 0, line_}); }

  // What happened.
  std::vector<ShownBox>& Boxes() { return boxes_; }
  ShownBox* OldestUnexpectedBox();
  const std::string& Printed() const { return printed_; }
  void ClearPrinted() { printed_.clear(); }
  bool Ended() const { return ended_; }
  void ResetEnded() { ended_ = false; }
  // Faults found while a step ran (an answer that fits no button of its box,
  // a file dialog with no path queued); taken once by the runner.
  QStringList TakeProblems();
  const std::deque<Queued>& PendingAnswers() const { return answers_; }
  const std::deque<Queued>& PendingFiles() const { return files_; }
  // The folder the last file dialog was told to start in.
  const QString& LastDialogFolder() const { return dialogFolder_; }

  // The result code of an answer word (OK, Cancel, Yes, No; any case), 0 if none.
  static int ResultOf(const QString& button);
  // The result of the first button of a box with these flags.
  static int FirstButton(int flags);
  // Whether a box with these flags has a button giving this result.
  static bool HasButton(int flags, int result);

  int Show(const QString& text, int flags, const QString& title) override;
  QString OpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
  QString SaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
  bool Print(QWidget* parent, const common::PrintDocument& document) override;
  void Preview(QWidget* parent, const common::PrintDocument& document) override;
  bool ExportPdf(const common::PrintDocument& document, const QString& path) override;
  // A printed or previewed picture is recorded as one line naming it.
  bool PrintPicture(QWidget* parent, const common::ui::PagePicture& picture) override;
  void PreviewPicture(QWidget* parent, const common::ui::PagePicture& picture) override;
  bool ExportPicturePdf(const common::ui::PagePicture& picture, const QString& path) override;
  void Quit() override;

 private:
  QString NextFile(const QString& title);

  std::deque<Queued> answers_;
  std::deque<Queued> files_;
  std::vector<ShownBox> boxes_;
  std::string printed_;
  QStringList problems_;
  QString dialogFolder_;
  bool ended_ = false;
  int line_ = 0;
};

}  // namespace common::testing
