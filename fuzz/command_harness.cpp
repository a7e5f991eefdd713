#include "fuzz/command_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <QDir>

#include "fuzz/fuzz_check.h"

namespace fuzzing {

namespace {

std::filesystem::path g_scratch;

void RemoveScratch() {
  std::error_code ignored;
  if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// Data files for the commands that read one: the examples that ship with the
// suite under short names, and a few bad ones.
void FillScratch() {
  const std::filesystem::path examples = FUZZ_EXAMPLES_DIR;
  const char* names[] = {"a.IN", "b.IN", "c.IN"};
  int next = 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(examples, ignored)) {
    if (entry.path().extension() != ".IN" || next == 3) continue;
    std::filesystem::copy_file(entry.path(), g_scratch / names[next++], ignored);
  }
  std::string zeros;
  for (int i = 0; i < 28; ++i) zeros += "0\r\n";
  WriteFile(g_scratch / "zero.IN", zeros);
  WriteFile(g_scratch / "short.IN", "1\r\n12.5\r\n");
  WriteFile(g_scratch / "bad.IN", "1\r\nabc\r\n");
  WriteFile(g_scratch / "empty.IN", "");
  std::filesystem::create_directory(g_scratch / "dir.IN", ignored);
}

}  // namespace

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Kept to the end of the process and never destroyed: run from the exit
  // handlers, its destructor would meet Qt's statics already gone.
  new QCoreApplication(*argc, *argv);
  char folder[] = "/tmp/suite-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    std::perror("scratch folder");
    std::exit(1);
  }
  fuzzing::g_scratch = folder;
  std::atexit(fuzzing::RemoveScratch);
  fuzzing::FillScratch();
  // The stdio stream only: the sanitizers and libFuzzer write to the file
  // descriptor itself, so their reports still show.
  if (std::FILE* nowhere = std::fopen("/dev/null", "w")) stderr = nowhere;
  return 0;
}

namespace fuzzing {

std::optional<QStringList> CommandArguments(const std::uint8_t* data, std::size_t size, const QStringList& commands) {
  if (size == 0) return std::nullopt;
  QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  if (rest.contains('/')) return std::nullopt;
  // A real argument cannot hold a NUL (a file name would end there, and the
  // rest would be echoed as part of it): it separates arguments as well.
  rest.replace('\0', '\n');
  QStringList arguments{commands[data[0] % commands.size()]};
  if (!rest.isEmpty()) {
    for (const QByteArray& part : rest.split('\n')) arguments << QString::fromLocal8Bit(part);
  }
  return arguments;
}

void RunAndCheck(const QStringList& arguments, const std::function<int()>& command,
                 std::initializer_list<int> allowedStatus) {
  char* buffer = nullptr;
  std::size_t length = 0;
  std::FILE* capture = open_memstream(&buffer, &length);
  FUZZ_CHECK(capture != nullptr, "cannot capture stdout");
  std::FILE* const out = stdout;
  stdout = capture;
  const int status = command();
  stdout = out;
  std::fclose(capture);
  const std::string text(buffer, length);
  std::free(buffer);

  const std::string shown = Shown(arguments.join(QStringLiteral("|")).toStdString());
  bool allowed = false;
  for (int s : allowedStatus) allowed = allowed || s == status;
  FUZZ_CHECK(allowed, "exit status %d for %s", status, shown.c_str());
  FUZZ_CHECK(!ShowsNonFinite(text), "stdout for %s shows a non-finite number:\n%s", shown.c_str(), text.c_str());
}

void FuzzCommand(const std::uint8_t* data, std::size_t size, const QStringList& commands,
                 const std::function<int(const QStringList&)>& command) {
  if (const std::optional<QStringList> arguments = CommandArguments(data, size, commands)) {
    RunAndCheck(*arguments, [&] { return command(*arguments); });
  }
}

}  // namespace fuzzing
