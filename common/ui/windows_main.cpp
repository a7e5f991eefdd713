#include "common/ui/windows_main.h"

#include <QApplication>
#include <QTimer>
#include <memory>

#include "common/ui/output_library.h"
#include "common/ui/program_icon.h"
#include "common/ui/services.h"
#include "common/ui/settings.h"
#include "common/ui/window_style.h"

namespace common::ui {

namespace {

// Start-up measurement (tools/bench): with SUITE_QUIT_AFTER_FIRST_PAINT set in
// the environment, the program ends with status 0 as soon as its first window
// has painted for the first time. The rest of that window's paint pass runs
// before the queued exit, so the whole first frame is drawn; the event loop
// ends without closing the windows, so no close question can hold it up. Not part of the
// programs' behaviour for users; nothing else reads this variable.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  bool painted_ = false;
};

}  // namespace

int RunWindowLibrary(int& argc, char** argv, const AppDescription& app, const WindowLibrary& library) {
  // A chart's graphics items need the widgets' application object, so a
  // drawing command runs under one too (on the offscreen platform RunMain set).
  QApplication application(argc, argv);
  application.setOrganizationName(QLatin1String(kSettingsOrganization));
  application.setApplicationName(app.name);
  application.setApplicationVersion(QStringLiteral(SUITE_VERSION));
  QStringList arguments = application.arguments();
  arguments.removeFirst();
  if (!arguments.isEmpty() && app.commandDraws != nullptr && app.commandDraws(arguments)) {
    return RunOutputCommand(app.name, arguments);
  }

  InstallWindowStyle();
  application.setWindowIcon(ProgramIcon(app.name));
  InstallRealServices();
  QuitAfterFirstPaint firstPaint;
  if (qEnvironmentVariableIsSet("SUITE_QUIT_AFTER_FIRST_PAINT")) application.installEventFilter(&firstPaint);
  // RunMain hands over a lone argument only where the program opens files.
  std::unique_ptr<ProgramSession> session = arguments.size() == 1 && library.startWindowsWithFile != nullptr
                                                ? library.startWindowsWithFile(arguments.first())
                                                : library.startWindows();
  const int status = application.exec();
  session.reset();
  return status;
}

}  // namespace common::ui
