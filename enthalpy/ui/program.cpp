#include "enthalpy/ui/program.h"

#include <QPointer>

#include "common/ui/about_box.h"
#include "common/ui/program_icon.h"
#include "enthalpy/ui/enthalpy_window.h"
#include "enthalpy/ui/help_window.h"

namespace enthalpy::ui {

namespace {

common::ui::AboutTexts AboutTexts(const QIcon& icon) {
  common::ui::AboutTexts texts;
  texts.formName = QStringLiteral("AboutBox");
  texts.caption = QStringLiteral("Enthalpy");
  texts.title = QStringLiteral("Enthalpy");
  texts.version = QStringLiteral("Version 2.0   February 12, 2010");
  texts.description = QStringLiteral(
      "Enthalpy calculates the heat content of an arbitrary mixture of gases at and between two input "
      "temperatures. Also, the mean specific heat over the temperature range is output. English or Metric units "
      "can be used. The effects of moisture (latent heat) can be considered.");
  texts.icon = icon;
  return texts;
}

// The running program: the mixture it holds and its windows.
class Session : public common::ui::ProgramSession {
 public:
  Session() : icon_(common::ui::ProgramIcon(QStringLiteral("enthalpy"))) {
    window_ = new EnthalpyWindow(state_);
    window_->setWindowIcon(icon_);
    QObject::connect(window_, &EnthalpyWindow::HelpRequested, [this] { ShowHelp(); });
    QObject::connect(window_, &EnthalpyWindow::AboutRequested,
                     [this] { about_ = common::ui::ShowAboutBox(AboutTexts(icon_)); });
    window_->show();
  }

  ~Session() override {
    delete help_.data();
    delete about_.data();
    delete window_.data();
  }

 private:
  void ShowHelp() {
    if (help_ == nullptr) {
      help_ = new HelpWindow;
      help_->setWindowIcon(icon_);
    }
    help_->show();
    help_->raise();
  }

  model::MixtureInput state_;
  QIcon icon_;
  QPointer<EnthalpyWindow> window_;
  QPointer<QWidget> help_;
  QPointer<QWidget> about_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace enthalpy::ui
