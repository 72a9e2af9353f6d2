#pragma once
// Angle helpers shared by the astronomical routines, and the program-wide π.
#include <cmath>

namespace orbilune {

// π as the calendar computes it once: 4 × atan(1).
inline const double PI = 4.0 * std::atan(1.0);

// Degrees to radians: x / 360 × 2π. The equinox drift chart keeps its own, shorter π
// (3.14159265), hence the second form.
double en_radians(double degres);
double en_radians(double degres, double pi);

// An angle in degrees brought into 0..360 (0 and 360 are kept as they are);
// whole and fractional parts are reduced separately.
double reduit_angle(double x);

} // namespace orbilune
