// The scenario file's line tokenizer.
//
// Properties: the words of any line, each written back in double quotes with
// its quote, backslash, line feed and tab escaped, read back as the same
// words; a line without quotes, backslashes or '#' splits at blanks exactly;
// an error is reported only when a double quote is left open.

#include <cstdint>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "common/testing/scenario.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzzing::Shown;

QString Quoted(const QString& word) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : word) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += QStringLiteral("\\n");
    } else if (c == '\t') {
      quoted += QStringLiteral("\\t");
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::string shown = Shown(line.toStdString());
  QString error;
  const QStringList words = common::testing::SplitWords(line, &error);
  if (!error.isEmpty()) FUZZ_CHECK(line.contains('"'), "error '%s' on %s", qPrintable(error), shown.c_str());

  QStringList quoted;
  for (const QString& word : words) quoted << Quoted(word);
  QString again;
  const QStringList back = common::testing::SplitWords(quoted.join(' '), &again);
  FUZZ_CHECK(again.isEmpty() && back == words, "the words of %s, quoted, read back as %lld other words",
             shown.c_str(), static_cast<long long>(back.size()));

  if (!line.contains('"') && !line.contains('\\') && !line.contains('#')) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    FUZZ_CHECK(error.isEmpty() && words == line.split(blanks, Qt::SkipEmptyParts), "plain line %s splits otherwise",
               shown.c_str());
  }
  return 0;
}
