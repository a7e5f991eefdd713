// The ash data file (.IN) reader and writer.
//
// Input: an odd first byte makes the rest the text of a file; an even one
// makes it a sample (basis, 21 single values, six option indices) to be
// written and read back.
//
// Properties: a refused file names a line from 1 to 28 with a printable
// message and leaves the state exactly as it was; an accepted file holds a
// basis, options and values in range and finite, changes nothing but those,
// and writes back a file that reads back to the same sample and the same text;
// any sample written reads back to the same sample.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "kilnar/io/data_file.h"

namespace {

using fuzzing::Shown;
using kilnar::model::AshState;

// A state whose fields differ from the defaults, so that a reader writing
// where it should not is seen.
AshState Prepared() {
  AshState state;
  state.AnalysisType = kilnar::model::kMolPercentOxide;
  for (int i = 0; i < kilnar::model::kInputValueCount; ++i) state.InputValues[static_cast<std::size_t>(i)] = 1.5f * i;
  state.OptionStates = {2, 1, 7, -7, 300, 0};
  state.UnitSystem = kilnar::model::kMetricUnits;
  state.UnitName = "Deg C";
  state.HeatContentEntry = 1234.5;
  state.EnteredViscosity = 250;
  state.TcvF = 2400;
  state.StateFlags = {0, 1, 0, 0, 1, 0};
  return state;
}

// The fields the file holds, bit for bit.
bool SameSample(const AshState& a, const AshState& b) {
  return a.AnalysisType == b.AnalysisType && a.OptionStates == b.OptionStates &&
         std::memcmp(a.InputValues.data(), b.InputValues.data(), sizeof a.InputValues) == 0;
}

// The fields the file does not hold.
bool SameRest(const AshState& a, const AshState& b) {
  return a.UnitSystem == b.UnitSystem && a.UnitName == b.UnitName && a.AshSourceName == b.AshSourceName &&
         std::memcmp(&a.HeatContentEntry, &b.HeatContentEntry, sizeof(double)) == 0 &&
         a.EnteredViscosity == b.EnteredViscosity && a.TcvF == b.TcvF && a.StateFlags == b.StateFlags &&
         a.ProximateInput == b.ProximateInput;
}

void CheckRoundTrip(const AshState& sample) {
  const std::optional<std::string> text = kilnar::io::DataFileText(sample);
  FUZZ_CHECK(text.has_value(), "a sample with finite values is not written");
  AshState back;
  const auto problem = kilnar::io::ParseDataFileText(*text, back);
  FUZZ_CHECK(!problem, "the written file %s is refused at line %d: %s", Shown(*text).c_str(), problem->line,
             problem->message.c_str());
  FUZZ_CHECK(SameSample(back, sample), "the written file %s reads back as another sample", Shown(*text).c_str());
  FUZZ_CHECK(kilnar::io::DataFileText(back) == text, "the file read back writes another text than %s",
             Shown(*text).c_str());
}

void CheckFileText(std::string_view text) {
  const AshState before = Prepared();
  AshState state = before;
  const auto problem = kilnar::io::ParseDataFileText(text, state);
  if (problem) {
    FUZZ_CHECK(SameSample(state, before) && SameRest(state, before), "refused file %s changed the state",
               Shown(text).c_str());
    FUZZ_CHECK(problem->line >= 1 && problem->line <= kilnar::io::kDataFileLines, "problem at line %d",
               problem->line);
    FUZZ_CHECK(!problem->message.empty(), "empty message for %s", Shown(text).c_str());
    for (char c : problem->message) {
      const auto byte = static_cast<unsigned char>(c);
      FUZZ_CHECK(byte >= 0x20 && byte < 0x7f, "message %s for %s", Shown(problem->message).c_str(),
                 Shown(text).c_str());
    }
    return;
  }
  FUZZ_CHECK(SameRest(state, before), "file %s changed fields it does not hold", Shown(text).c_str());
  FUZZ_CHECK(state.AnalysisType >= 0 && state.AnalysisType <= 2 && state.OptionStates[0] >= 0 &&
                 state.OptionStates[0] <= 3 && state.OptionStates[1] >= 0 && state.OptionStates[1] <= 1,
             "file %s gives basis %d, source %d, unit %d", Shown(text).c_str(), state.AnalysisType,
             state.OptionStates[0], state.OptionStates[1]);
  for (float value : state.InputValues) {
    FUZZ_CHECK(std::isfinite(value), "file %s gives a value %g", Shown(text).c_str(), value);
  }
  CheckRoundTrip(state);
}

void CheckSample(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[2 + kilnar::model::kInputValueCount * 4 + kilnar::model::kOptionStateCount * 2] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  AshState sample;
  sample.AnalysisType = static_cast<std::int16_t>(bytes[0] % 3);
  const std::uint8_t* next = bytes + 2;
  for (float& value : sample.InputValues) {
    std::memcpy(&value, next, sizeof value);
    next += sizeof value;
    if (!std::isfinite(value)) value = 0;  // such a sample is refused by the writer
  }
  for (std::int16_t& option : sample.OptionStates) {
    std::memcpy(&option, next, sizeof option);
    next += sizeof option;
  }
  sample.OptionStates[0] = static_cast<std::int16_t>(std::abs(sample.OptionStates[0] % 4));
  sample.OptionStates[1] = static_cast<std::int16_t>(std::abs(sample.OptionStates[1] % 2));
  CheckRoundTrip(sample);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) {
    CheckFileText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  } else {
    CheckSample(data + 1, size - 1);
  }
  return 0;
}
