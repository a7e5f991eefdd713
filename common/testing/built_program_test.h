#pragma once
// A GoogleTest fixture that runs a built program as a user runs it from a
// shell: in a scratch folder, its stdout and stderr kept in the files "out"
// and "err" there. A test is skipped when the program has not been built.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/wait.h>
#include <utility>

namespace common::testing {

struct CommandOutcome {
  int status = -1;  // the exit status, or -1 when the program did not exit
  QByteArray out;
  QByteArray err;
};

class BuiltProgramTest : public ::testing::Test {
 protected:
  explicit BuiltProgramTest(QString binary) : binary_(std::move(binary)) {}

  void SetUp() override {
    if (!QFile::exists(binary_)) GTEST_SKIP() << QFileInfo(binary_).fileName().toStdString() << " is not built";
    ASSERT_TRUE(dir_.isValid());
  }

  // A file in the scratch folder.
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Runs the program with `arguments`, already quoted for the shell.
  CommandOutcome Run(const QString& arguments) const {
    const QString command =
        QStringLiteral("'%1' %2 >'%3' 2>'%4'").arg(binary_, arguments, Path("out"), Path("err"));
    CommandOutcome run;
    const int raw = std::system(command.toLocal8Bit().constData());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Read(Path("out"));
    run.err = Read(Path("err"));
    return run;
  }

  // The whole file, or nothing when it cannot be read.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QString binary_;
  QTemporaryDir dir_;
};

}  // namespace common::testing
