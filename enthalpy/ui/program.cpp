#include "enthalpy/ui/program.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "common/ui/about_box.h"
#include "enthalpy/ui/enthalpy_window.h"
#include "enthalpy/ui/help_window.h"

namespace enthalpy::ui {

namespace {

// The program's icon: a flame-coloured tile with "H".
QIcon ProgramIcon() {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, 64);
  gradient.setColorAt(0, QColor(250, 190, 60));
  gradient.setColorAt(1, QColor(200, 60, 30));
  painter.setBrush(gradient);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(2, 2, 60, 60, 10, 10);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(40);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("H"));
  return QIcon(pixmap);
}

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
  Session() : icon_(ProgramIcon()) {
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
