#include "massel/ui/program.h"

#include <QPointer>

#include "common/ui/about_box.h"
#include "common/ui/program_icon.h"
#include "common/ui/title_window.h"
#include "massel/model/massel_model.h"
#include "massel/ui/main_window.h"

namespace massel::ui {

namespace {

common::ui::TitleTexts MasselTitleTexts() {
  common::ui::TitleTexts texts;
  texts.windowTitle = QStringLiteral("Molecular Weight Calculator");
  texts.nameCaption = QStringLiteral("      Molecular       Weight");
  texts.namePointSize = 36;
  texts.creditBeforeSubtitle = false;
  texts.subtitle = QStringLiteral("Molecular Weight Calculator");
  return texts;
}

common::ui::AboutTexts MasselAboutTexts() {
  common::ui::AboutTexts texts;
  texts.formName = QStringLiteral("AboutBox");
  texts.caption = QStringLiteral("About Molecular Weight Calculator");
  texts.title = QStringLiteral("Molecular Weight Calculator");
  texts.version = QStringLiteral("Version 2.1  August 5, 2009");
  texts.description = QStringLiteral(
      "Molecular Weight calculates the molecular weight of arbitrary elements and compounds input either from a "
      "list or as a chemical formula.");
  texts.icon = common::ui::ProgramIcon(QStringLiteral("massel"));
  return texts;
}

// The running program: its state, the title window that starts it, the main
// window its timer shows, and the About box.
class Session : public common::ui::ProgramSession {
 public:
  Session() {
    title_ = new common::ui::TitleWindow(MasselTitleTexts());
    // Cleared when the title window loads; set once the About box has been opened.
    aboutShown_ = 0;
    QObject::connect(title_->Timer1(), &common::ui::ActionTimer::Tick, title_, [this] { OnTitleTick(); });
    title_->show();
  }

  ~Session() override {
    delete about_.data();
    delete main_.data();
    delete title_.data();
  }

 private:
  // Every tick shows the main window again, until the About box has once been opened.
  void OnTitleTick() {
    if (aboutShown_ != 0) return;
    if (main_ == nullptr) {
      main_ = new MainWindow(
          state_, [this] { if (title_ != nullptr) title_->hide(); }, [this] { OnAbout(); });
    }
    main_->show();
  }

  void OnAbout() {
    about_ = common::ui::ShowAboutBox(MasselAboutTexts());
    aboutShown_ = 1;
  }

  MasselState state_;
  std::int16_t aboutShown_ = 0;
  QPointer<common::ui::TitleWindow> title_;
  QPointer<MainWindow> main_;
  QPointer<QWidget> about_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace massel::ui
