#pragma once
// What the fuzz targets share: a property check that stops the run (libFuzzer
// then saves the input as a crash), and the test for "nan"/"inf" in a text.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

// Written straight to file descriptor 2: the command targets point the stdio
// stderr elsewhere to keep the programs' own messages out of the log.
#define FUZZ_CHECK(condition, ...)                                            \
  do {                                                                        \
    if (!(condition)) {                                                       \
      dprintf(2, "\nproperty failed at %s:%d: %s\n", __FILE__, __LINE__,     \
              #condition);                                                    \
      dprintf(2, __VA_ARGS__);                                                \
      dprintf(2, "\n");                                                       \
      std::abort();                                                           \
    }                                                                         \
  } while (0)

namespace fuzzing {

// True when the text holds "nan", "inf" or "infinity" (any case) as a word of
// its own, the way a non-finite number prints; "information" is a word.
inline bool ShowsNonFinite(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto letterAt = [&](std::size_t i) { return i < lower.size() && std::isalpha(static_cast<unsigned char>(lower[i])); };
  for (std::string_view word : {"nan", "inf", "infinity"}) {
    for (std::size_t i = lower.find(word); i != std::string::npos; i = lower.find(word, i + 1)) {
      if ((i == 0 || !letterAt(i - 1)) && !letterAt(i + word.size())) return true;
    }
  }
  return false;
}

// Quotes a text for a failure message: printable ASCII, the rest as \xNN.
inline std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      shown += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      shown += hex;
    }
  }
  return shown + "\"";
}

}  // namespace fuzzing
