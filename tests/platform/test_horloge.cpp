#include "platform/horloge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>

using namespace orbilune::plateforme;

TEST(Horloge, MaintenantImposeEtHeureUniverselle)
{
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    setenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00", 1);
    const Instant l = maintenant_local();
    EXPECT_EQ(l.annee, 2023);
    EXPECT_EQ(l.mois, 8);
    EXPECT_EQ(l.jour, 1);
    EXPECT_EQ(l.heure, 10);
    EXPECT_EQ(maintenant_utc().heure, 8); // summer time, UTC+2
    setenv("ORBILUNE_MAINTENANT", "2023-01-01T00:30:00", 1);
    const Instant u = maintenant_utc();
    EXPECT_EQ(u.annee, 2022);
    EXPECT_EQ(u.heure, 23);
    unsetenv("ORBILUNE_MAINTENANT");
}

TEST(Horloge, MaintenantImposeIllisibleOuHorsDesAnnees)
{
    // A value that does not read, or whose year lies outside 0–9999, leaves the system clock.
    setenv("TZ", "UTC", 1);
    tzset();
    for (const char* v :
         {"-2147483648-01-01T00:00:00", "99999999999-01-01T00:00:00", "10000-01-01T00:00:00", "-1-01-01T00:00:00",
          "2023-13-01T00:00:00", "2023-08-01T25:00:00", "2023-08-01T10:00:00x", "+2023-08-01", "2023-08", "demain"}) {
        setenv("ORBILUNE_MAINTENANT", v, 1);
        const std::time_t t = std::time(nullptr);
        std::tm r{};
        gmtime_r(&t, &r);
        const int avant = r.tm_year + 1900;
        const Instant i = maintenant_utc();
        EXPECT_GE(i.annee, avant) << v;
        EXPECT_LE(i.annee, avant + 1) << v;
    }
    // The years at the ends, a date alone, and a time without its seconds read.
    const std::pair<const char*, Instant> lus[] = {
        {"0000-01-01T00:00:00", {0, 1, 1, 0, 0, 0}},
        {"9999-12-31T23:59:59", {9999, 12, 31, 23, 59, 59}},
        {"2023-08-01", {2023, 8, 1, 0, 0, 0}},
        {"2023-08-01T10:30", {2023, 8, 1, 10, 30, 0}},
    };
    for (const auto& [v, attendu] : lus) {
        setenv("ORBILUNE_MAINTENANT", v, 1);
        const Instant i = maintenant_utc();
        EXPECT_EQ(
            (std::array{i.annee, i.mois, i.jour, i.heure, i.minute, i.seconde}),
            (std::array{attendu.annee, attendu.mois, attendu.jour, attendu.heure, attendu.minute, attendu.seconde}))
            << v;
    }
    unsetenv("ORBILUNE_MAINTENANT");
    setenv("TZ", "Europe/Paris", 1);
    tzset();
}

TEST(Horloge, DecalageALInstantSelonLeFuseau)
{
    // Julian Days (UT) against the time-zone database: summer and winter time, half-hour zones,
    // local mean times (Paris before 1891 +0:09:21, Tokyo before 1888 +9:18:59, Los Angeles
    // before 1883 −7:52:58) rounded to the minute, far years within the calendar's.
    struct Cas {
        const char* tz;
        double jd;
        int minutes;
    };
    const Cas cas[] = {
        {"Europe/Paris", 2460691.0, 60},   // 15 January 2025, noon UT
        {"Europe/Paris", 2460872.0, 120},  // 15 July 2025
        {"Europe/Paris", 2460764.5, 60},   // 30 March 2025 at 0 h UT: before the change at 1 h UT
        {"Europe/Paris", 2460764.55, 120}, // 1 h 12 UT: after it
        {"Europe/Paris", 2378500.0, 9},    // 1800
        {"Asia/Tokyo", 2378500.0, 559},
        {"America/Los_Angeles", 2378500.0, -473},
        {"Europe/Paris", 3182300.0, 120}, // 28 September 4000, summer time
        {"UTC", 2460872.0, 0},
        {"Asia/Kolkata", 2460691.0, 330},
        {"America/St_Johns", 2460691.0, -210},
        {"America/St_Johns", 2460872.0, -150},
        {"Asia/Kathmandu", 2460872.0, 345},
    };
    for (const Cas& c : cas) {
        setenv("TZ", c.tz, 1);
        tzset();
        EXPECT_EQ(decalage_horloge(c.jd), c.minutes) << c.tz << " " << c.jd;
    }
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
    setenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00", 1);
    EXPECT_EQ(decalage_horloge_maintenant(), 330);
    unsetenv("ORBILUNE_MAINTENANT");
    setenv("TZ", "Europe/Paris", 1);
    tzset();
}
