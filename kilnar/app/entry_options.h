#pragma once
// The entries of the result windows as command-line options, shared by
// `kilnar calc` and `kilnar report`:
//   --viscosity P             the Reid/Cohen viscosity field (poise)
//   --viscosity-temp T        the Weingartner/Rhodes viscosity temperature (display unit)
//   --heat-capacity-temp T    the heat-capacity temperature (display unit)
//   --surface-tension-temp T  the surface-tension temperature (as typed)
// Each value is taken as the window's field takes typed text: held in single
// precision, a heat-capacity temperature typed in deg C held in deg F, and a
// 0 replaced by 1 as the field does. Options not given keep the start-up values.
//
// Use: AddEntryOptions(parser); parser.parse(arguments); read the data file
// into the state (the unit system comes from the file); then
// ApplyEntryOptions(parser, state) before model::CalculateAsh(state).

#include <optional>

#include <QCommandLineParser>
#include <QString>

#include "kilnar/model/ash_state.h"

namespace kilnar::app {

void AddEntryOptions(QCommandLineParser& parser);

// Stores the given entries in `state`. Returns a one-line message (and
// changes nothing) when an option value is not a number that fits single
// precision.
std::optional<QString> ApplyEntryOptions(const QCommandLineParser& parser, model::AshState& state);

}  // namespace kilnar::app
