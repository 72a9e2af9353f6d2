#include "platform/horloge.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace orbilune::plateforme {

namespace {

Instant depuis_tm(const std::tm& t)
{
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// "AAAA-MM-JJ" then optionally "THH", ":MM", ":SS": the numbers read, or nothing when the text
// has another shape or a field lies outside its range. Years from 0 to 9999 only: a far year would
// overflow the clock's arithmetic.
std::optional<std::tm> lit_maintenant(std::string_view v)
{
    const char* p = v.data();
    const char* const fin = v.data() + v.size();
    int champs[6] = {0, 0, 0, 0, 0, 0};
    constexpr int min[6] = {0, 1, 1, 0, 0, 0};
    constexpr int max[6] = {9999, 12, 31, 23, 59, 60};
    constexpr char avant[6] = {0, '-', '-', 'T', ':', ':'};
    int lus = 0;
    for (; lus < 6 && p != fin; ++lus) {
        if (avant[lus] && *p++ != avant[lus])
            return std::nullopt;
        // Digits only, at most four of them: no sign, no blank.
        const char* d = p;
        while (p != fin && p - d < 5 && *p >= '0' && *p <= '9')
            ++p;
        if (p == d || p - d > 4 || std::from_chars(d, p, champs[lus]).ec != std::errc() || champs[lus] < min[lus]
            || champs[lus] > max[lus])
            return std::nullopt;
    }
    if (lus < 3 || p != fin)
        return std::nullopt;
    std::tm t{};
    t.tm_year = champs[0] - 1900;
    t.tm_mon = champs[1] - 1;
    t.tm_mday = champs[2];
    t.tm_hour = champs[3];
    t.tm_min = champs[4];
    t.tm_sec = champs[5];
    t.tm_isdst = -1;
    return t;
}

// The moment the program takes as now: the test override when it reads, else the system clock.
std::time_t maintenant()
{
    if (const char* v = std::getenv("ORBILUNE_MAINTENANT"); v && *v) {
        if (auto t = lit_maintenant(v)) {
            const std::time_t r = std::mktime(&*t);
            if (r != static_cast<std::time_t>(-1))
                return r;
        }
    }
    return std::time(nullptr);
}

} // namespace

Instant maintenant_local()
{
    const std::time_t t = maintenant();
    std::tm r{};
    localtime_r(&t, &r);
    return depuis_tm(r);
}

Instant maintenant_utc()
{
    const std::time_t t = maintenant();
    std::tm r{};
    gmtime_r(&t, &r);
    return depuis_tm(r);
}

namespace {

int decalage_a(std::time_t t)
{
    std::tm r{};
    if (!localtime_r(&t, &r))
        return 0;
    const long secondes = r.tm_gmtoff;
    return static_cast<int>(secondes >= 0 ? (secondes + 30) / 60 : -((-secondes + 30) / 60));
}

} // namespace

int decalage_horloge(double jour_julien_ut)
{
    // JD 2440587.5 is 1 January 1970 at 0 h UT, the clock's origin.
    const double secondes = std::floor((jour_julien_ut - 2440587.5) * 86400);
    if (!(std::fabs(secondes) < 1e15))
        return 0;
    return decalage_a(static_cast<std::time_t>(secondes));
}

int decalage_horloge_maintenant()
{
    return decalage_a(maintenant());
}

} // namespace orbilune::plateforme
