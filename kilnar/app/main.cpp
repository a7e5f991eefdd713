#include "kilnar/ui/program.h"

#include "common/ui/app_main.h"

namespace {

int RunCommand(const QStringList& arguments) {
  return common::ui::UsageError(QStringLiteral("kilnar"), QStringLiteral("'%1' is not available yet").arg(arguments.first()));
}

}  // namespace

int main(int argc, char** argv) {
  common::ui::AppDescription app;
  app.name = QStringLiteral("kilnar");
  app.summary = QStringLiteral("Kilnar");
  app.commands = QStringList{"calc", "report", "batch"};
  app.startWindows = &kilnar::ui::StartProgram;
  app.runCommand = &RunCommand;
  return common::ui::RunMain(argc, argv, app);
}
