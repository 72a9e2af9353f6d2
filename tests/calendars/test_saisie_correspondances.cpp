#include "calendars/saisie_correspondances.h"

#include <gtest/gtest.h>

using namespace orbilune;

namespace {

using Champs = std::array<std::string, 3>;

SaisieCorrespondances ouverte(Jma aujourdhui = {1, 8, 2023}, int annee = 2023)
{
    SaisieCorrespondances s;
    chargement(s, aujourdhui, annee, "14 Av");
    return s;
}

} // namespace

TEST(SaisieCorrespondances, NormalisationDesChamps)
{
    struct Cas {
        Champs avant;
        std::int64_t mois_par_an;
        Champs apres;
    };
    const Cas cas[] = {
        {{"32", "1", "2000"}, 12, {"1", "2", "2000"}},
        {{"0", "1", "2000"}, 12, {"31", "12", "1999"}},
        {{"32", "12", "2000"}, 12, {"1", "1", "2001"}},
        {{"32", "13", "2000"}, 13, {"1", "1", "2001"}},
        {{"5", "14", "2000"}, 13, {"5", "1", "2001"}},
        {{"5", "0", "156"}, 20, {"5", "20", "155"}},
        {{"31", "2", "2000"}, 12, {"31", "2", "2000"}}, // left to count on into March
        {{"", "1", "2000"}, 12, {"", "1", "2000"}},
        {{"x", "1", "2000"}, 12, {"31", "12", "1999"}},  // no number reads as 0
    };
    for (const auto& c : cas) {
        Champs t = c.avant;
        normalise_champs_date(t, c.mois_par_an);
        EXPECT_EQ(t, c.apres) << c.avant[0] << "/" << c.avant[1] << "/" << c.avant[2];
    }
}

TEST(SaisieCorrespondances, ChargementEtAujourdhui)
{
    auto s = ouverte({1, 8, 2023}, 2000);
    EXPECT_EQ(s.tdate, (Champs{"1", "8", "2000"}));
    EXPECT_EQ(s.tag, "12");
    EXPECT_EQ(s.text1, "2451758");
    EXPECT_EQ(s.label4, "Mardi");
    EXPECT_EQ(s.lignes[11].texte, " :  1 Août 2000 (1/8/2000)");
    EXPECT_TRUE(s.lignes[11].gras);
    EXPECT_EQ(s.titre_note, "Grégorien");
    EXPECT_EQ(s.texte_note.substr(0, 17), "\n\n\n\n\n\nCliquez sur");
    EXPECT_EQ(s.label_jj, ": 14 Av");

    clic_calendrier(s, 0);
    aujourdhui(s, {1, 8, 2023}, "14 Av");
    EXPECT_EQ(s.tag, "12");
    EXPECT_EQ(s.selection, 11);
    EXPECT_EQ(s.titre_note, "Grégorien");
    EXPECT_EQ(s.lignes[11].texte, " :  1 Août 2023 (1/8/2023)");
    EXPECT_EQ(s.label_jj, ": 14 Av");
}

TEST(SaisieCorrespondances, ChoixDuCalendrier)
{
    auto s = ouverte();
    s.tdate = {"1", "1", "2000"};
    calcul(s);
    const auto avant = s.lignes;

    // The Pataphysical calendar shows its note and nothing else.
    clic_calendrier(s, 20);
    EXPECT_EQ(s.titre_note, "' Pataphysique");
    EXPECT_EQ(s.tag, "12");
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(s.lignes[i].texte, avant[i].texte);

    // The fields are read again as a date of the calendar clicked, without normalisation.
    clic_calendrier(s, 0);
    EXPECT_EQ(s.tag, "1");
    EXPECT_EQ(s.lignes[0].texte, " :  1 Thoth 2000 (1/1/2000)");
    EXPECT_TRUE(s.lignes[0].gras);
    EXPECT_FALSE(s.lignes[11].gras);
    EXPECT_EQ(s.titre_note, "Egyptien");
}

TEST(SaisieCorrespondances, PasDuJourJulien)
{
    auto s = ouverte();
    s.tdate = {"1", "1", "2000"};
    calcul(s);
    pas_date(s, 3, 1);
    EXPECT_EQ(s.tdate, (Champs{"", "", ""}));
    EXPECT_EQ(s.text1, "2451546");
    EXPECT_EQ(s.lignes[11].texte, " :  2 Janvier 2000 (2/1/2000)");
    calcul(s); // an empty day field keeps converting from the Julian day
    EXPECT_EQ(s.text1, "2451546");
    pas_date(s, 3, -2);
    EXPECT_EQ(s.lignes[11].texte, " :  31 Décembre 1999 (31/12/1999)");

    // A typed Julian day, a text without a number, a number too large for the fields.
    change_jour_julien(s, "2299161");
    calcul(s);
    EXPECT_EQ(s.lignes[11].texte, " :  15 Octobre 1582 (15/10/1582)");
    change_jour_julien(s, "abc");
    EXPECT_EQ(s.etat.jj, 0);
    change_jour_julien(s, "1e999");
    EXPECT_EQ(s.etat.jj, 0);
    change_jour_julien(s, "1e300");
    calcul(s);
    EXPECT_EQ(s.lignes[11].texte.substr(0, 4), " :  ");
}

TEST(SaisieCorrespondances, ChampsHorsLimites)
{
    auto s = ouverte();
    s.tdate = {"1", "1", "2000"};
    calcul(s);
    // A year beyond 16 bits keeps the year left in the state, which the last pass set to the
    // Roman II year; the day and month are still read.
    s.tdate = {"2", "1", "99999"};
    calcul(s);
    EXPECT_EQ(s.lignes[11].texte, " :  2 Janvier 2754 (2/1/2754)");
    s.tdate = {"", "", ""};
    pas_date(s, 0, 1);
    EXPECT_EQ(s.tdate, (Champs{"1", "", ""}));
}
