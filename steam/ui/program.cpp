#include "steam/ui/program.h"

#include <QPointer>

#include "common/ui/about_box.h"

#include "steam/ui/main_window.h"
#include "steam/ui/saturation_window.h"
#include "steam/ui/steam_program.h"

namespace steam::ui {

namespace {

class Session : public common::ui::ProgramSession, public SteamProgram {
 public:
  Session() { ShowMainWindow(); }
  ~Session() override {
    delete about_.data();
    delete saturation_.data();
    delete main_.data();
  }

  SteamProgramState& State() override { return state_; }

  MainWindow* ShowMainWindow() override {
    if (main_.isNull()) {
      main_ = new MainWindow(*this);
      main_->Load();
      main_->show();
    }
    return main_.data();
  }

  void ShowSaturationWindow() override {
    if (saturation_.isNull()) {
      saturation_ = new SaturationWindow(*this);
      saturation_->Load();
    } else {
      saturation_->show();
      saturation_->raise();
      saturation_->activateWindow();
    }
  }

  void ShowAboutBox() override {
    common::ui::AboutTexts texts;
    texts.formName = QStringLiteral("Aboutbox");
    texts.caption = QStringLiteral("About Steam");
    texts.title = QStringLiteral("Steam Properties Calculator");
    const QString gap(22, QLatin1Char(' '));
    texts.version = gap + QStringLiteral("Version 2.0") + gap + QStringLiteral("June 5, 2009");
    texts.description = QStringLiteral(
        "STEAM generates estimates of a range of important steam properties at input conditions of pressure and "
        "temperature");
    about_ = common::ui::ShowAboutBox(texts);
  }

 private:
  SteamProgramState state_;
  QPointer<MainWindow> main_;
  QPointer<SaturationWindow> saturation_;
  QPointer<QWidget> about_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace steam::ui
