#pragma once
// Drives a program's subcommand code with an argument list made from fuzz
// input, as the program's main() would after picking the subcommand.
//
// Input: the first byte picks the subcommand from the program's list; the
// rest is split at line feeds (and NULs) into the arguments after it. Inputs naming a
// path outside the working folder (any '/') are skipped: the commands read the
// files they are given, and a device or pipe would only block.
//
// The commands run in a scratch working folder holding good and bad data
// files; their stdout is captured and checked, their
// stderr goes nowhere.
//
// Properties: the exit status is one of those allowed (0 or 2, unless the
// command documents another), and stdout never shows "nan" or "inf".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include <QStringList>

namespace fuzzing {

// The command targets share their start (LLVMFuzzerInitialize, in
// command_harness.cpp): the core application, the scratch working folder, and
// the programs' stderr silenced.

// The argument list (the subcommand first), or nothing for a skipped input.
std::optional<QStringList> CommandArguments(const std::uint8_t* data, std::size_t size, const QStringList& commands);

// Runs `command` with stdout captured, and checks the status and the output.
void RunAndCheck(const QStringList& arguments, const std::function<int()>& command,
                 std::initializer_list<int> allowedStatus = {0, 2});

// Both: runs `command` on the arguments made from the input, if any.
void FuzzCommand(const std::uint8_t* data, std::size_t size, const QStringList& commands,
                 const std::function<int(const QStringList&)>& command);

}  // namespace fuzzing
