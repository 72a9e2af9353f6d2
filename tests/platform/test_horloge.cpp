#include "platform/horloge.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(heure_gmt(), 8);
    setenv("ORBILUNE_MAINTENANT", "2023-01-01T00:30:00", 1);
    const Instant u = maintenant_utc();
    EXPECT_EQ(u.annee, 2022);
    EXPECT_EQ(u.heure, 23);
    unsetenv("ORBILUNE_MAINTENANT");
}
