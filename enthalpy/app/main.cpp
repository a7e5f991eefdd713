#include "enthalpy/ui/program.h"

#include "common/ui/app_main.h"

namespace {

int RunCommand(const QStringList& arguments) {
  return common::ui::UsageError(QStringLiteral("enthalpy"), QStringLiteral("'%1' is not available yet").arg(arguments.first()));
}

}  // namespace

int main(int argc, char** argv) {
  common::ui::AppDescription app;
  app.name = QStringLiteral("enthalpy");
  app.summary = QStringLiteral("Enthalpy");
  app.commands = QStringList{"calc"};
  app.startWindows = &enthalpy::ui::StartProgram;
  app.runCommand = &RunCommand;
  return common::ui::RunMain(argc, argv, app);
}
