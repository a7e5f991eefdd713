#include "kilnar/app/report_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "common/runtime/line_printer.h"
#include "common/ui/app_main.h"
#include "common/ui/printer_output.h"
#include "kilnar/app/entry_options.h"
#include "kilnar/io/data_file.h"
#include "kilnar/io/report.h"
#include "kilnar/model/ash_state.h"

namespace kilnar::app {

namespace {

const QString kProgram = QStringLiteral("kilnar");

const std::map<QString, int>& SectionNames() {
  static const std::map<QString, int> names = {
      {QStringLiteral("reid"), io::kReportReid},
      {QStringLiteral("varkel"), io::kReportVarkel},
      {QStringLiteral("weingartner"), io::kReportWeingartner},
      {QStringLiteral("seggaini"), io::kReportSeggaini},
      {QStringLiteral("all"), io::kReportAll},
  };
  return names;
}

// Painting text needs the fonts of a GUI application, and a command runs
// under a plain core application. Writes the PDF under a GUI application on
// the offscreen platform, which needs no display, created for this one job.
bool WritePdfHeadless(const common::PrintDocument& document, const QString& path) {
  std::unique_ptr<QTemporaryDir> runtimeDir;
  std::unique_ptr<QGuiApplication> gui;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform wants a private runtime directory and warns without one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      runtimeDir = std::make_unique<QTemporaryDir>();
      if (runtimeDir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    static int argc = 1;
    static char name[] = "kilnar";
    static char* argv[] = {name, nullptr};
    gui = std::make_unique<QGuiApplication>(argc, argv);
  }
  return common::ui::WritePdf(document, path);
}

}  // namespace

int RunReportCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the ash data file (.IN)"));
  const QCommandLineOption section(QStringLiteral("section"),
                                   QStringLiteral("the report to print: reid, varkel, weingartner, seggaini or all"),
                                   QStringLiteral("name"), QStringLiteral("all"));
  const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("write the report as a PDF file"),
                               QStringLiteral("file"));
  parser.addOption(section);
  parser.addOption(pdf);
  AddEntryOptions(parser);
  if (!parser.parse(arguments)) return common::ui::UsageError(kProgram, parser.errorText());

  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) return common::ui::UsageError(kProgram, QStringLiteral("report needs exactly one data file"));
  const auto chosen = SectionNames().find(parser.value(section));
  if (chosen == SectionNames().end()) {
    return common::ui::UsageError(
        kProgram, QStringLiteral("unknown section '%1' (reid, varkel, weingartner, seggaini or all)")
                      .arg(parser.value(section)));
  }

  model::AshState state;
  if (const auto problem = io::ReadDataFile(files.first(), state)) return common::ui::UsageError(kProgram, *problem);
  if (const auto problem = ApplyEntryOptions(parser, state)) return common::ui::UsageError(kProgram, *problem);

  const io::ReportFields fields = io::FieldsFromInputs(state);
  const std::vector<common::PrintDocument> documents = io::BuildReport(state, chosen->second, fields);
  if (parser.isSet(pdf)) {
    const QString path = parser.value(pdf);
    if (!WritePdfHeadless(io::JoinDocuments(documents), path)) {
      return common::ui::UsageError(kProgram, QStringLiteral("cannot write '%1'").arg(path));
    }
    return 0;
  }
  common::ui::WriteOut(common::RenderText(documents));
  return 0;
}

}  // namespace kilnar::app
