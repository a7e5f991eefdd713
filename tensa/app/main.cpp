#include "tensa/ui/program.h"

#include "common/ui/app_main.h"

namespace {

int RunCommand(const QStringList& arguments) {
  return common::ui::UsageError(QStringLiteral("tensa"), QStringLiteral("'%1' is not available yet").arg(arguments.first()));
}

}  // namespace

int main(int argc, char** argv) {
  common::ui::AppDescription app;
  app.name = QStringLiteral("tensa");
  app.summary = QStringLiteral("Tensa (Vapor Pressure)");
  app.commands = QStringList{"list", "calc"};
  app.startWindows = &tensa::ui::StartProgram;
  app.runCommand = &RunCommand;
  return common::ui::RunMain(argc, argv, app);
}
