#include "common/ui/app_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <dlfcn.h>
#include <optional>

namespace common::ui {

namespace {

QString TopLevelHelp(const AppDescription& app) {
  QString text = QStringLiteral("Usage: %1 [COMMAND [OPTIONS...]]\n\n%2\n\n").arg(app.name, app.summary);
  text += QStringLiteral("Without a command the program opens its windows.\n");
  if (app.opensFile) {
    text += QStringLiteral("Given a data file (%1 FILE.IN), it opens them with that file read.\n").arg(app.name);
  }
  text += QStringLiteral("\nCommands:\n") + app.commandsHelp;
  if (!text.endsWith('\n')) text += '\n';
  text += QStringLiteral("\nOptions:\n  -h, --help     show this help\n  -v, --version  show the version\n");
  return text;
}

// The window library sits at the same place relative to the executable in the
// build tree and under any install prefix (SUITE_WINDOW_LIBRARY_DIR, set by
// the build). The executable is found through /proc, not argv[0], so that a
// start through PATH or a symbolic link finds it too.
QString WindowLibraryPath(const QString& program) {
  QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  if (folder.isEmpty()) folder = QStringLiteral(".");
  return QDir::cleanPath(folder + QStringLiteral("/" SUITE_WINDOW_LIBRARY_DIR "/lib") + program +
                         QStringLiteral("_gui.so"));
}

// Loads the program's window library and hands the run over to it. A missing
// or broken library (absent, unreadable, a Qt library it needs not installed,
// no entry point) ends the program with one line naming the problem, as the
// dynamic loader words it (QLibrary's wording names other file names it tried).
int RunInWindowLibrary(int& argc, char** argv, const AppDescription& app) {
  QString problem;
  void* entry = LoadLibraryEntry(WindowLibraryPath(app.name), "SuiteWindowLibraryMain", problem);
  if (entry == nullptr) {
    ErrorLine(app.name, QStringLiteral("the window library cannot be loaded: ") + problem);
    return 1;
  }
  return reinterpret_cast<decltype(&SuiteWindowLibraryMain)>(entry)(argc, argv, app);
}

}  // namespace

void* LoadLibraryEntry(const QString& path, const char* entry, QString& problem) {
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  void* found = library != nullptr ? dlsym(library, entry) : nullptr;
  if (found == nullptr) problem = QString::fromLocal8Bit(dlerror()).simplified();
  return found;
}

void ErrorLine(const QString& program, const QString& message) {
  const QByteArray line = (program + QStringLiteral(": ") + message.simplified() + '\n').toUtf8();
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  std::fflush(stderr);
}

int UsageError(const QString& program, const QString& message) {
  ErrorLine(program, message);
  return 2;
}

void WriteOut(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void WriteOut(const QString& text) { WriteOut(text.toStdString()); }

int RunMain(int argc, char** argv, const AppDescription& app) {
  const bool opensFile = argc == 2 && app.opensFile && argv[1][0] != '-' &&
                         !app.commands.contains(QString::fromLocal8Bit(argv[1]));
  if (argc <= 1 || opensFile) return RunInWindowLibrary(argc, argv, app);

  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (app.commandDraws != nullptr && app.commandDraws(arguments)) {
    // Drawing text needs the fonts of a GUI application, on the offscreen
    // platform; only a drawing command needs a runtime folder, and making one
    // for every command would cost a folder created and removed on each run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid()) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    return RunInWindowLibrary(argc, argv, app);
  }

  QCoreApplication core(argc, argv);
  core.setApplicationName(app.name);
  core.setApplicationVersion(QStringLiteral(SUITE_VERSION));
  arguments = core.arguments();
  arguments.removeFirst();
  const QString first = arguments.first();
  if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
    WriteOut(TopLevelHelp(app));
    return 0;
  }
  if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
    WriteOut(app.name + ' ' + QStringLiteral(SUITE_VERSION) + '\n');
    return 0;
  }
  if (!app.commands.contains(first) || app.runCommand == nullptr) {
    if (first.startsWith('-')) return UsageError(app.name, QStringLiteral("unknown option '%1' (try --help)").arg(first));
    return UsageError(app.name, QStringLiteral("unknown command '%1' (try --help)").arg(first));
  }
  return app.runCommand(arguments);
}

}  // namespace common::ui
