#pragma once
// The ash data file (".IN"): 28 text lines, one value per line, each ended by
// CR LF: the input basis, the 21 input values and the six option indices.
//
// Reading is all or nothing: the lines are parsed into a copy of the state,
// which replaces the caller's state only when every line was good. A short
// file, a line that does not start with a number, a value that does not fit
// single precision, or an index outside its options is an error that names
// the file and the line. Writing goes through a temporary file that replaces
// the target only when complete, so a failed save leaves the old file intact.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "kilnar/model/ash_state.h"

namespace kilnar::io {

inline constexpr int kDataFileLines = 28;

struct DataFileProblem {
  int line = 0;         // 1-based line of the problem
  std::string message;  // what is wrong with it, without file or line
};

// Parses the text of a data file into `state` (only the values the file
// holds: AnalysisType, InputValues, OptionStates). On a problem `state` is left
// exactly as it was. Lines may end in LF or CR LF; a line with nothing on it
// reads as 0; a line that starts with a number reads as that number
// ("12.5 ppm" is 12.5); lines after the 28th are ignored.
std::optional<DataFileProblem> ParseDataFileText(std::string_view text, model::AshState& state);

// The 28 lines of the file for `state`, CR LF after each; nothing when an
// input value is not finite (such a value cannot be written and read back).
std::optional<std::string> DataFileText(const model::AshState& state);

// Reads the file at `path` into `state` and mirrors the values the main
// window keeps beside them (model::ApplyInputValues). On failure returns a
// one-line message naming the file (and the line) and leaves `state` as it was.
std::optional<QString> ReadDataFile(const QString& path, model::AshState& state);

// Writes `state` to `path` through a temporary file. Returns a one-line
// message on failure; the previous file at `path` is then unchanged.
std::optional<QString> SaveDataFile(const QString& path, const model::AshState& state);

}  // namespace kilnar::io
