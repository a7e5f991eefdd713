#include "steam/ui/program.h"

#include <QPointer>

#include "steam/ui/main_window.h"
#include "steam/ui/saturation_window.h"
#include "steam/ui/steam_program.h"

namespace steam::ui {

namespace {

class Session : public common::ui::ProgramSession, public SteamProgram {
 public:
  Session() { ShowMainWindow(); }
  ~Session() override {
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

 private:
  SteamProgramState state_;
  QPointer<MainWindow> main_;
  QPointer<SaturationWindow> saturation_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace steam::ui
