// Start-up reference for the windows: a bare widget window that ends as soon
// as it has painted for the first time, as the programs do under
// SUITE_QUIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWindow : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QWidget::event(event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  FirstPaintWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(480, 320);
  window.show();
  return application.exec();
}
