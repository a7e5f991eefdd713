#include "massel/ui/program.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include "common/ui/about_box.h"

namespace massel::ui {

namespace {

class Session : public common::ui::ProgramSession {
 public:
  Session() {
    window_ = new QMainWindow;
    window_->setObjectName(QStringLiteral("MASSEL"));
    window_->setWindowTitle(QStringLiteral("Molecular Weight Calculator"));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show();
  }
  ~Session() override { delete window_.data(); }

 private:
  QPointer<QMainWindow> window_;
};

}  // namespace

std::unique_ptr<common::ui::ProgramSession> StartProgram() { return std::make_unique<Session>(); }

}  // namespace massel::ui
