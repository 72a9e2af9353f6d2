// orbilune-cli's times as a user's computer shows them: each day in its own clock time, under
// several time zones (TZ) and with the clock set to other seasons (ORBILUNE_MAINTENANT).
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

SortieCli cli(const std::vector<std::string>& args, const std::string& tz, const std::string& maintenant)
{
    return lance_processus(ORBILUNE_CLI, args, SortieProcessus::lue,
                           {"ORBILUNE_MAINTENANT=" + maintenant, "TZ=" + tz, "LC_ALL=C.UTF-8"});
}

// Minutes of "hh:mm" or "hh:mm:ss".
int minutes(const std::string& hhmm)
{
    int h = 0, m = 0, s = 0;
    std::sscanf(hhmm.c_str(), "%d:%d:%d", &h, &m, &s);
    return h * 60 + m + (s >= 30 ? 1 : 0);
}

} // namespace

TEST(CliHeures, LeverCoucherALHeureDuJour)
{
    // Sunrise and sunset on 15 January and 15 July 2025, the clock set in December and in June:
    // the same times both ways, within 2 minutes of PyEphem 4.1 (horizon −0°34′, no pressure,
    // upper limb), read in the zone's time.
    const struct {
        const char* tz;
        const char* lat;
        const char* lon; // west positive
        const char* jour;
        const char* mois;
        const char* lever;
        const char* coucher;
    } cas[] = {
        {"Europe/Paris", "48.85", "-2.35", "15", "1", "08:38:33", "17:21:59"},
        {"Europe/Paris", "48.85", "-2.35", "15", "7", "06:03:25", "21:49:12"},
        {"Asia/Kolkata", "22.57", "-88.36", "15", "1", "06:18:53", "17:13:11"},
        {"Asia/Kolkata", "22.57", "-88.36", "15", "7", "05:00:54", "18:24:03"},
        {"America/St_Johns", "47.56", "52.71", "15", "1", "07:43:56", "16:37:10"},
        {"America/St_Johns", "47.56", "52.71", "15", "7", "05:19:07", "20:54:02"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.jour + "/" + c.mois);
        const std::vector<std::string> args = {"soleil", c.jour, c.mois, "--lat", c.lat, "--lon", c.lon};
        const auto decembre = cli(args, c.tz, "2025-12-10T10:00:00");
        const auto juin = cli(args, c.tz, "2025-06-10T10:00:00");
        ASSERT_EQ(decembre.statut, 0) << decembre.erreurs;
        EXPECT_EQ(decembre.sortie, juin.sortie);
        ASSERT_EQ(decembre.sortie.size(), std::string("   Soleil   \n08:38 - 17:22\n").size()) << decembre.sortie;
        const std::string heures = decembre.sortie.substr(13);
        EXPECT_NEAR(minutes(heures.substr(0, 5)), minutes(c.lever), 2) << heures;
        EXPECT_NEAR(minutes(heures.substr(8, 5)), minutes(c.coucher), 2) << heures;
        // The month's grid gives the day the same times.
        const auto grille =
            cli({"mois", "2025", c.mois, "--soleil", "--lat", c.lat, "--lon", c.lon}, c.tz, "2025-06-10T10:00:00");
        EXPECT_NE(grille.sortie.find("(15)   Soleil    | " + heures.substr(0, 13)), std::string::npos) << grille.sortie;
    }
    // The polar texts stay.
    EXPECT_EQ(cli({"soleil", "21", "6", "--lat", "70", "--lon", "-25"}, "Europe/Paris", "2025-12-10T10:00:00").sortie,
              "Ne se couche pas\n");
}

TEST(CliHeures, SaisonsALHeureDeLOrdinateur)
{
    // The 2019 spring equinox, 21:58:32 UT (PyEphem 4.1): 20 March in UTC and Paris, 21 March in
    // Kolkata; the 2022 winter solstice, 21:48:00 UT, on the 21st in Paris.
    const struct {
        const char* annee;
        const char* tz;
        int saison;
        const char* date;
        const char* heure;
    } cas[] = {
        {"2019", "UTC", 0, "20/03/2019", "21:58:32"},
        {"2019", "Europe/Paris", 0, "20/03/2019", "22:58:32"},
        {"2019", "Asia/Kolkata", 0, "21/03/2019", "03:28:32"},
        {"2019", "America/St_Johns", 1, "21/06/2019", "13:24:22"},
        {"2022", "Europe/Paris", 3, "21/12/2022", "22:48:00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.annee) + " " + c.tz);
        const auto r = cli({"saisons", c.annee}, c.tz, "2025-06-10T10:00:00");
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        // Four lines "dd/mm/yyyy à hh:mm".
        const std::string ligne = r.sortie.substr(static_cast<std::size_t>(c.saison) * 20, 20);
        EXPECT_EQ(ligne.substr(0, 14), std::string(c.date) + " à ") << r.sortie;
        EXPECT_NEAR(minutes(ligne.substr(14, 5)), minutes(c.heure), 2) << r.sortie;
    }
}

TEST(CliHeures, NouvelleLuneEtPhaseALHeureLocale)
{
    // June 2011: the new moon of 1 June, 21:02:35 UT (PyEphem 4.1), not July's.
    const auto paris = cli({"mois", "2011", "6"}, "Europe/Paris", "2025-12-10T10:00:00");
    EXPECT_NE(paris.sortie.find("La Nouvelle Lune a lieu le 01/06/2011 à 23:0"), std::string::npos) << paris.sortie;
    const auto utc = cli({"mois", "2011", "6"}, "UTC", "2025-12-10T10:00:00");
    EXPECT_NE(utc.sortie.find("La Nouvelle Lune a lieu le 01/06/2011 à 21:0"), std::string::npos) << utc.sortie;
    // The full moon of 7 March 2023, 12:40 UT: 13:40 in Paris, 18:10 in Kolkata.
    EXPECT_EQ(cli({"phase", "2", "15/03/2023"}, "Europe/Paris", "2025-06-10T10:00:00").sortie.substr(0, 19),
              "07/03/2023 à 13:40");
    EXPECT_EQ(cli({"phase", "2", "15/03/2023"}, "Asia/Kolkata", "2025-06-10T10:00:00").sortie.substr(0, 19),
              "07/03/2023 à 18:10");
}
