#pragma once
// Single precision is where the calculators store many inputs and results.
// Every place that rounds a double to single calls one of these, so each
// rounding point is visible in the code that does it.

#include <cmath>

namespace common {

// Hands back a single-precision value that the optimiser must take as it
// stands: it cannot see that the value was rounded from a double, so it cannot
// drop the rounding and carry on with the double. GCC 12's straight-line
// vectoriser does exactly that at -O3: two running sums stored as single after
// each step (the enthalpies at the two temperatures, for one) are packed into
// one vector and kept in double throughout, rounded once at the end, and the
// last printed digit moves. The empty statement costs no instruction; the
// value stays in its register.
inline float PinSingle(float value) {
#if defined(__GNUC__) && defined(__x86_64__)
  __asm__("" : "+x"(value));
#elif defined(__GNUC__) && defined(__aarch64__)
  __asm__("" : "+w"(value));
#elif defined(__GNUC__)
  __asm__("" : "+m"(value));
#else
  volatile float held = value;
  value = held;
#endif
  return value;
}

// Rounds a double to the nearest single-precision value ("stored as single").
inline float StoreSingle(double value) { return PinSingle(static_cast<float>(value)); }

// Rounds to single and back: the double that a single-precision variable holds.
inline double AsSingle(double value) { return static_cast<double>(StoreSingle(value)); }

// True when the value can be shown: not nan, not infinite.
inline bool IsFiniteValue(double value) { return std::isfinite(value); }

// True when a double fits in single precision without overflowing to infinity.
inline bool FitsSingle(double value) { return std::isfinite(value) && std::isfinite(static_cast<float>(value)); }

}  // namespace common
