/*
 * StartProgram builds a Session, which shows the title window at once; the title window's timer
 * tick calls ShowMain, which builds the main window on its first call and on any later call only
 * shows and raises it. The main window reaches back into the session only through three hooks,
 * each a lambda capturing the session. Every window is held in a QPointer, so each pointer reads
 * null once Qt has deleted its window, and the destructor deletes only what is left.
 */
#include "tensa/ui/program.h"

#include <QPointer>

#include "common/ui/about_box.h"
#include "common/ui/program_icon.h"
#include "common/ui/services.h"
#include "common/ui/title_window.h"
#include "tensa/ui/main_window.h"

namespace tensa::ui {

namespace {

common::ui::AboutTexts AboutTexts(const QIcon& icon) {
  common::ui::AboutTexts texts;
  texts.formName = QStringLiteral("AboutBox");
  texts.caption = QStringLiteral("Vapor Pressure Calculator");
  texts.title = QStringLiteral("Tensa (Vapor Pressure)");
  texts.version = QStringLiteral("Version 1.5  January 14, 2009");
  texts.description = QStringLiteral(
      "Tensa (Vapor Pressure) estimates the vapor pressure at an arbitrary input temperature for the elements and "
      "many of their compounds.  The estimates are produced at several (up to 5) temperatures.  A warning is given "
      "when the input temperature is outside the range of temperatures where Tensa data were available.");
  texts.icon = icon;
  return texts;
}

common::ui::TitleTexts TitleTexts(const QIcon& icon) {
  common::ui::TitleTexts texts;
  texts.windowTitle = QStringLiteral("Vapor Pressure Calculator by Varkel Consultants");
  texts.icon = icon;
  texts.nameCaption = QStringLiteral("  Tensa CALC");
  texts.namePointSize = 30;
  texts.creditBeforeSubtitle = true;
  texts.subtitle = QStringLiteral("Vapor Pressure Calculator");
  return texts;
}

// A running Tensa: the title window, whose one timer tick opens the main
// window, and the About box when it is open.
class Session : public common::ui::ProgramSession {
 public:
  Session() : icon_(common::ui::ProgramIcon(QStringLiteral("tensa"))) {
    title_ = new common::ui::TitleWindow(TitleTexts(icon_));
    title_->setAttribute(Qt::WA_DeleteOnClose);
    title_->setWindowIcon(icon_);
    // The title window is the context object of this connection, so the connection ends when that
    // window is deleted on close.
    QObject::connect(title_->Timer1(), &common::ui::ActionTimer::Tick, title_, [this] { ShowMain(); });
    title_->show();
  }

  ~Session() override {
    // Deleting a null QPointer's data is a no-op, so windows already closed and deleted are
    // skipped.
    delete about_.data();
    delete main_.data();
    delete title_.data();
  }

 private:
  void ShowMain() {
    // The null check keeps a repeated tick, or a tick after the main window was deleted, from
    // making a second live main window.
    if (main_.isNull()) {
      MainWindowHooks hooks;
      hooks.stopTitleTimer = [this] {
        // The title window deletes itself on close, so it may already be gone when the main window
        // loads.
        if (title_) title_->StopTimer();
      };
      // Each call stores the newest About box, so the destructor deletes only that one.
      hooks.showAbout = [this] { about_ = common::ui::ShowAboutBox(AboutTexts(icon_)); };
      hooks.quit = [this] { Quit(); };
      main_ = new MainWindow(std::move(hooks));
      main_->setWindowIcon(icon_);
    }
    main_->show();
    main_->raise();
  }

  void Quit() {
    // The windows close first, main then title, and only then does QuitProgram end the program.
    if (main_) main_->close();
    if (title_) title_->close();
    common::ui::QuitProgram();
  }

  QIcon icon_;
  QPointer<common::ui::TitleWindow> title_;
  QPointer<MainWindow> main_;
  QPointer<QWidget> about_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace tensa::ui
