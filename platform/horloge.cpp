#include "platform/horloge.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace orbilune::plateforme {

namespace {

Instant depuis_tm(const std::tm& t)
{
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// The moment the program takes as now: the test override when it parses, else the system clock.
std::time_t maintenant()
{
    if (const char* v = std::getenv("ORBILUNE_MAINTENANT"); v && *v) {
        std::tm t{};
        int a = 0, mo = 0, j = 0, h = 0, mi = 0, s = 0;
        const int lus = std::sscanf(v, "%d-%d-%dT%d:%d:%d", &a, &mo, &j, &h, &mi, &s);
        if (lus >= 3 && mo >= 1 && mo <= 12 && j >= 1 && j <= 31) {
            t.tm_year = a - 1900;
            t.tm_mon = mo - 1;
            t.tm_mday = j;
            t.tm_hour = h;
            t.tm_min = mi;
            t.tm_sec = s;
            t.tm_isdst = -1;
            const std::time_t r = std::mktime(&t);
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

int heure_gmt()
{
    return maintenant_utc().heure;
}

} // namespace orbilune::plateforme
