#include "steam/ui/program.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include "common/ui/about_box.h"

namespace steam::ui {

namespace {

class Session : public common::ui::ProgramSession {
 public:
  Session() {
    window_ = new QMainWindow;
    window_->setObjectName(QStringLiteral("Form1"));
    window_->setWindowTitle(QStringLiteral("Steam Properties Calculator"));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show();
  }
  ~Session() override { delete window_.data(); }

 private:
  QPointer<QMainWindow> window_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace steam::ui
