/*
 * Checks the text helpers: trimming blanks around or at the right of a string, writing a number
 * with at least two digits, and French month and weekday names by index.
 */
#include "kernel/date_civile.h"
#include "kernel/jour_julien.h"
#include "kernel/textes.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(Textes, SansEspaces)
{
    struct Cas {
        std::string_view texte, autour, a_droite;
    };
    // By default only spaces are trimmed: the tab in "\ta " stays.
    const Cas cas[] = {
        {"  a b  ", "a b", "  a b"}, {"a", "a", "a"}, {"   ", "", ""}, {"", "", ""}, {"\ta ", "\ta", "\ta"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(sans_espaces(c.texte), c.autour) << c.texte;
        EXPECT_EQ(sans_espaces_a_droite(c.texte), c.a_droite) << c.texte;
    }
    // The blanks of a line of a file: tabs and line ends too.
    EXPECT_EQ(sans_espaces("\t;Europe \r\n", blancs_ligne), ";Europe");
}

TEST(Textes, DeuxChiffres)
{
    struct Cas {
        double n;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, "00"}, {5, "05"}, {24, "24"}, {123, "123"}, {-3, "-03"}, {-0.0, "00"}, {1e20, "100000000000000000000"}};
    for (const auto& c : cas)
        EXPECT_EQ(deux_chiffres(c.n), c.attendu) << c.n;
}

TEST(Textes, NomsDesMoisEtDesJours)
{
    // Months run 1 to 12 and weekdays start at 1 = Sunday; an index outside the range gives an
    // empty string.
    EXPECT_EQ(nom_mois(2), "Février");
    EXPECT_EQ(nom_mois_minuscule(8), "août");
    EXPECT_EQ(nom_mois(12), "Décembre");
    EXPECT_EQ(nom_mois(13), "");
    EXPECT_EQ(nom_jour_indice(1), "Dimanche");
    EXPECT_EQ(nom_jour_minuscule(4), "mercredi");
    EXPECT_EQ(nom_jour_minuscule(0), "");
}
