#pragma once
// Single precision is where the calculators store many inputs and results.
// Every place that rounds a double to single calls one of these, so each
// rounding point is visible in the code that does it.

#include <cmath>

namespace common {

// Rounds a double to the nearest single-precision value ("stored as single").
inline float StoreSingle(double value) { return static_cast<float>(value); }

// Rounds to single and back: the double that a single-precision variable holds.
inline double AsSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

// True when the value can be shown: not nan, not infinite.
inline bool IsFiniteValue(double value) { return std::isfinite(value); }

// True when a double fits in single precision without overflowing to infinity.
inline bool FitsSingle(double value) { return std::isfinite(value) && std::isfinite(static_cast<float>(value)); }

}  // namespace common
