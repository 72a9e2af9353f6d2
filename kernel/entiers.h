#pragma once
// Floor division and modulo for the whole library: negative operands are the rule here
// (years before our era, days before an epoch), so the quotient rounds towards minus infinity
// and the remainder takes the sign of the divisor.
#include <cstdint>

namespace orbilune {

constexpr std::int64_t div_floor(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

constexpr std::int64_t mod_floor(std::int64_t a, std::int64_t b)
{
    return a - b * div_floor(a, b);
}

} // namespace orbilune
