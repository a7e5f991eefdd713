#include "kilnar/app/report_command.h"

#include "common/ui/app_main.h"

namespace kilnar::app {

int RunReportCommand(const QStringList& arguments) {
  (void)arguments;
  return common::ui::UsageError(QStringLiteral("kilnar"), QStringLiteral("'report' is not available yet"));
}

}  // namespace kilnar::app
