#include "steam/ui/program.h"

#include "common/ui/app_main.h"

namespace {

int RunCommand(const QStringList& arguments) {
  return common::ui::UsageError(QStringLiteral("steam"), QStringLiteral("'%1' is not available yet").arg(arguments.first()));
}

}  // namespace

int main(int argc, char** argv) {
  common::ui::AppDescription app;
  app.name = QStringLiteral("steam");
  app.summary = QStringLiteral("Steam Properties Calculator");
  app.commands = QStringList{"calc", "saturation"};
  app.startWindows = &steam::ui::StartProgram;
  app.runCommand = &RunCommand;
  return common::ui::RunMain(argc, argv, app);
}
