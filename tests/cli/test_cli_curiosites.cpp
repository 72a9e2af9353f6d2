/*
 * Tests two commands: repartition, which counts on how many years of a cycle Easter falls on each
 * date from 22/03 to 25/04 in the Julian or Gregorian reckoning, and derive, which prints one
 * number per year over pages of years starting at -44. Results are checked by their first lines,
 * by line counts and by their last lines rather than in full. Each refusal must give status 2,
 * empty output and its own message. RepartitionGregorienneDepuisLAnneeEnCours fixes the current
 * year through ORBILUNE_MAINTENANT.
 */
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CliCuriosites, RepartitionJulienne)
{
    const auto r = lance_cli({"repartition", "--julien", "--depart", "2023"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    // Each line is "dd/mm", a tab and a count, 8 characters, so 16 characters cover the first two
    // days.
    EXPECT_EQ(r.sortie.substr(0, 16), "22/03\t4\n23/03\t8\n");
    EXPECT_NE(r.sortie.find("\n31/03\t"), std::string::npos);
    EXPECT_NE(r.sortie.find("\n01/04\t"), std::string::npos);
    // 532 is the length of the Julian Easter cycle, so the counts add up to one full cycle.
    const std::string fin = "25/04\t4\nTotal: 532\n";
    EXPECT_EQ(r.sortie.substr(r.sortie.size() - fin.size()), fin);
    // 22 to 31 March is 10 days and 1 to 25 April is 25, so 35 date lines plus the Total line make
    // 36.
    EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 36);
}

TEST(CliCuriosites, RepartitionGregorienneDepuisLAnneeEnCours)
{
    // Without --depart the cycle starts at the current year, here fixed to 2023.
    setenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00", 1);
    const auto r = lance_cli({"repartition", "--gregorien"});
    // The variable is removed before ASSERT_EQ, because a failing ASSERT returns at once and would
    // leave it set for later tests.
    unsetenv("ORBILUNE_MAINTENANT");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie.substr(0, 12), "22/03\t27550\n");
    EXPECT_NE(r.sortie.find("\n19/04\t220400\n"), std::string::npos);
    // Searching for "Total" right after 25/04 also checks that 25/04 is the last date listed.
    // 5,700,000 is the length of the Gregorian Easter cycle.
    EXPECT_NE(r.sortie.find("\n25/04\t42000\nTotal: 5700000\n"), std::string::npos);
}

TEST(CliCuriosites, RepartitionRefusee)
{
    // Each refused line is paired with a fragment of its message. An option given as the value of
    // another, as in "--depart --julien", counts as a missing value.
    const std::pair<std::vector<std::string>, std::string> cas[] = {
        {{"repartition", "--julien", "--depart", "10000000"}, "Valeur de départ trop élevée"},
        {{"repartition", "--gregorien", "--depart", "324"}, "Avant le concile de Nicée, Pâques est une inconnue..."},
        {{"repartition"}, "Il faut choisir le cycle"},
        {{"repartition", "--julien", "--gregorien"}, "Un seul cycle"},
        {{"repartition", "--julien", "--depart"}, "Valeur manquante après « --depart »."},
        {{"repartition", "--depart", "--julien"}, "Valeur manquante après « --depart »."},
        {{"repartition", "--julien", "--depart", "2000", "--depart", "2001"}, "Option répétée : « --depart »."},
        {{"repartition", "--julien", "2000"}, "Argument en trop : « 2000 »."},
        {{"repartition", "--julien", "--depart", "an"}, "Année de départ invalide"},
    };
    for (const auto& [ligne, message] : cas) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs;
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
}

TEST(CliCuriosites, Derive)
{
    auto r = lance_cli({"derive"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    // The default page covers -44 to 456 and begins with a "De … à …" header.
    EXPECT_TRUE(r.sortie.starts_with("De -44 à 456\n-44\t23\n-43\t23\n"));
    // 502 lines are the header plus the 501 years from -44 to 456 inclusive.
    EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 502);
    EXPECT_EQ(r.sortie.substr(r.sortie.size() - 7), "456\t19\n");

    r = lance_cli({"derive", "--pages", "3"});
    // Page 3 shifts the start by 3 × 500 years: -44 + 1500 = 1456.
    EXPECT_TRUE(r.sortie.starts_with("De 1456 à 1956\n"));
    EXPECT_NE(r.sortie.find("\n1582\t11\n1583\t21\n"), std::string::npos);

    // With 100 years per page, page -1 covers -144 to -44, which is 101 years plus the header,
    // giving 102 lines.
    r = lance_cli({"derive", "--ans", "100", "--pages", "-1"});
    EXPECT_TRUE(r.sortie.starts_with("De -144 à -44\n"));
    EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 102);
}

TEST(CliCuriosites, DeriveRefusee)
{
    // Page -2 reaches before -44, while page 24 and 20000 years reach past what is computed. A
    // zero or negative duration and a non-numeric page are refused, and options are checked for
    // missing values, repeats and unknown names.
    const std::pair<std::vector<std::string>, std::string> cas[] = {
        {{"derive", "--pages", "-2"}, "Le calendrier Julien commence en -44 avant JC..."},
        {{"derive", "--pages", "24"}, "Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !"},
        {{"derive", "--ans", "20000"}, "Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !"},
        {{"derive", "--ans", "0"}, "Durée invalide"},
        {{"derive", "--ans", "-5"}, "Durée invalide"},
        {{"derive", "--pages", "un"}, "Nombre de pages invalide"},
        {{"derive", "--ans"}, "Valeur manquante après « --ans »."},
        {{"derive", "--ans", "100", "--ans", "200"}, "Option répétée : « --ans »."},
        {{"derive", "--pages", "1", "--pages", "2"}, "Option répétée : « --pages »."},
        {{"derive", "--inconnue"}, "Option inconnue : « --inconnue »."},
    };
    for (const auto& [ligne, message] : cas) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs;
    }
}
