#include "kernel/angles.h"

namespace orbilune {

double en_radians(double degres)
{
    return en_radians(degres, PI);
}

double en_radians(double degres, double pi)
{
    return degres / 360 * 2 * pi;
}

double reduit_angle(double x)
{
    if (x >= 0 && x <= 360)
        return x;
    // n is the whole part (a 32-bit integer in range); kept as a double so that an angle
    // beyond that range or not a number cannot overflow the conversion.
    const double n = std::floor(x);
    const double f = x - n;
    const double q = n / 360;
    return (q - std::floor(q)) * 360 + f;
}

} // namespace orbilune
