#include "calendars/saisie_correspondances.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace orbilune;

namespace {

using Champs = std::array<std::string, 3>;

SaisieCorrespondances ouverte(Jma aujourdhui = {1, 8, 2023}, int annee = 2023)
{
    SaisieCorrespondances s;
    chargement(s, aujourdhui, annee);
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
        {{"x", "1", "2000"}, 12, {"31", "12", "1999"}}, // no number reads as 0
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
    EXPECT_EQ(s.champs_date, (Champs{"1", "8", "2000"}));
    EXPECT_EQ(s.numero_calendrier, "12");
    EXPECT_EQ(s.texte_jour_julien, "2451758");
    EXPECT_EQ(s.jour_semaine, "Mardi");
    EXPECT_EQ(s.lignes[11].texte, " :  1 Août 2000 (1/8/2000)");
    EXPECT_TRUE(s.lignes[11].gras);
    EXPECT_EQ(s.titre_note, "Grégorien");
    EXPECT_EQ(s.texte_note.substr(0, 17), "\n\n\n\n\n\nCliquez sur");
    EXPECT_EQ(s.ligne_hebreu, ": 29 Tammuz");

    clic_calendrier(s, 0);
    aujourdhui(s, {1, 8, 2023});
    EXPECT_EQ(s.numero_calendrier, "12");
    EXPECT_EQ(s.selection, 11);
    EXPECT_EQ(s.titre_note, "Grégorien");
    EXPECT_EQ(s.lignes[11].texte, " :  1 Août 2023 (1/8/2023)");
    EXPECT_EQ(s.ligne_hebreu, ": 14 Av");
}

// The Hebrew line follows the day converted, not today, whichever event converted it.
TEST(SaisieCorrespondances, LigneHebraiqueDuJourConverti)
{
    struct Cas {
        const char* quoi;
        std::function<void(SaisieCorrespondances&)> evenement;
        std::string ligne;
    };
    const auto champs = [](Champs c) {
        return [c](SaisieCorrespondances& s) {
            s.champs_date = c;
            calcul(s);
        };
    };
    const Cas cas[] = {
        {"ouverture", [](SaisieCorrespondances&) {}, ": 27 Kislev"},
        {"Calcul", champs({"1", "8", "2023"}), ": 14 Av"},
        {"Calcul, veille", champs({"31", "7", "2023"}), ": 13 Av"},
        {"pas d'un jour", [](SaisieCorrespondances& s) { pas_date(s, 0, 1); }, ": 28 Kislev"},
        {"jour julien",
         [](SaisieCorrespondances& s) {
             vide_champs_date(s);
             change_jour_julien(s, "2460158");
             calcul(s);
         },
         ": 14 Av"},
        {"musulman moderne",
         [](SaisieCorrespondances& s) {
             s.champs_date = {"14", "1", "1445"};
             clic_calendrier(s, calendrier_musulman_moderne - 1);
         },
         ": 14 Av"}, // 1 August 2023
    };
    for (const auto& c : cas) {
        auto s = ouverte({17, 12, 2026}, 2025);
        c.evenement(s);
        EXPECT_EQ(s.ligne_hebreu, c.ligne) << c.quoi << " " << s.champs_date[0] << "/" << s.champs_date[1] << "/"
                                           << s.champs_date[2] << " " << s.texte_jour_julien;
    }
}

TEST(SaisieCorrespondances, ChoixDuCalendrier)
{
    auto s = ouverte();
    s.champs_date = {"1", "1", "2000"};
    calcul(s);
    const auto avant = s.lignes;

    // The Pataphysical calendar shows its note and nothing else.
    clic_calendrier(s, 20);
    EXPECT_EQ(s.titre_note, "' Pataphysique");
    EXPECT_EQ(s.numero_calendrier, "12");
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(s.lignes[i].texte, avant[i].texte);

    // The fields are read again as a date of the calendar clicked, without normalisation.
    clic_calendrier(s, 0);
    EXPECT_EQ(s.numero_calendrier, "1");
    EXPECT_EQ(s.lignes[0].texte, " :  1 Thoth 2000 (1/1/2000)");
    EXPECT_TRUE(s.lignes[0].gras);
    EXPECT_FALSE(s.lignes[11].gras);
    EXPECT_EQ(s.titre_note, "Egyptien");
}

TEST(SaisieCorrespondances, PasDuJourJulien)
{
    auto s = ouverte();
    s.champs_date = {"1", "1", "2000"};
    calcul(s);
    pas_date(s, 3, 1);
    EXPECT_EQ(s.champs_date, (Champs{"", "", ""}));
    EXPECT_EQ(s.texte_jour_julien, "2451546");
    EXPECT_EQ(s.lignes[11].texte, " :  2 Janvier 2000 (2/1/2000)");
    calcul(s); // an empty day field keeps converting from the Julian day
    EXPECT_EQ(s.texte_jour_julien, "2451546");
    pas_date(s, 3, -2);
    EXPECT_EQ(s.lignes[11].texte, " :  31 Décembre 1999 (31/12/1999)");

    // A typed Julian day, a text without a number, a number too large for the fields.
    change_jour_julien(s, "2299161");
    calcul(s);
    EXPECT_EQ(s.lignes[11].texte, " :  15 Octobre 1582 (15/10/1582)");
    change_jour_julien(s, "abc");
    EXPECT_EQ(s.jour_julien, 0);
    change_jour_julien(s, "1e999");
    EXPECT_EQ(s.jour_julien, 0);
}

TEST(SaisieCorrespondances, HorsDesLimites)
{
    // A day is converted only when every calendar's day, month and year fit 16 bits; otherwise
    // the event is refused and the saisie stays as it was.
    struct Cas {
        const char* quoi;
        Champs champs; // empty: the Julian day `jj` is converted
        double jj;
        int calendrier; // the option button clicked (index), or -1 for Calcul
    };
    const Cas refuses[] = {
        {"année de 40000", {"1", "1", "40000"}, 0, -1},
        {"année de 99999", {"2", "1", "99999"}, 0, -1},
        {"jour trop grand pour un nombre", {"1e999", "1", "2000"}, 0, -1},
        {"jour de 99999", {"99999", "1", "2000"}, 0, -1},
        {"jour julien 1e300", {"", "", ""}, 1e300, -1},
        {"jour julien 20 000 000", {"", "", ""}, 20000000, -1},
        {"jour julien -1e16", {"", "", ""}, -1e16, -1},
        // The Gregorian year fits, the Islamic ones do not.
        {"1/1/32000 grégorien", {"1", "1", "32000"}, 0, -1},
        {"Musulman moderne 40000", {"1", "1", "40000"}, 0, calendrier_musulman_moderne - 1},
        {"Musulman moderne 32000", {"1", "1", "32000"}, 0, calendrier_musulman_moderne - 1},
        {"Egyptien 40000", {"1", "1", "40000"}, 0, 0},
    };
    for (const auto& c : refuses) {
        SCOPED_TRACE(c.quoi);
        auto s = ouverte();
        s.champs_date = c.champs;
        if (c.champs[0].empty())
            s.jour_julien = c.jj;
        const auto avant = s;
        EXPECT_FALSE(c.calendrier < 0 ? calcul(s) : clic_calendrier(s, c.calendrier));
        EXPECT_EQ(s.champs_date, avant.champs_date);
        EXPECT_EQ(s.texte_jour_julien, avant.texte_jour_julien);
        EXPECT_EQ(s.numero_calendrier, avant.numero_calendrier);
        EXPECT_EQ(s.selection, avant.selection);
        EXPECT_EQ(s.titre_note, avant.titre_note);
        for (std::size_t i = 0; i < s.lignes.size(); ++i)
            EXPECT_EQ(s.lignes[i].texte, avant.lignes[i].texte) << i;
    }
    EXPECT_FALSE(jour_dans_les_limites(std::numeric_limits<double>::quiet_NaN()));

    // A step that would leave the limits is refused too, and leaves the field as it was.
    auto s = ouverte();
    s.champs_date = {"1", "1", "32767"};
    EXPECT_FALSE(pas_date(s, 2, 1));
    EXPECT_EQ(s.champs_date, (Champs{"1", "1", "32767"}));
    EXPECT_EQ(s.lignes[11].texte, " :  1 Août 2023 (1/8/2023)");

    // Far days that fit convert as before; the limits lie around Julian days -9 574 231 (the
    // Bahá'í year -32768) and 11 683 492 (the Islamic year 32767).
    s.champs_date = {"1", "1", "27000"};
    EXPECT_TRUE(calcul(s));
    EXPECT_EQ(s.lignes[11].texte, " :  1 Janvier 27000 (1/1/27000)");
    s.champs_date = {"1", "1", "-30000"};
    EXPECT_TRUE(calcul(s));
    EXPECT_EQ(s.lignes[11].texte, " :  1 Janvier -30000 (1/1/-30000)");
    change_jour_julien(s, "-9574231");
    vide_champs_date(s);
    EXPECT_TRUE(calcul(s));
    EXPECT_EQ(s.lignes[17].texte, " :  1 Baha -32768 (1/1/-32768)");
    EXPECT_FALSE(pas_date(s, 3, -1));
    EXPECT_EQ(s.texte_jour_julien, "-9574231");
    change_jour_julien(s, "11683491");
    EXPECT_TRUE(calcul(s));
    EXPECT_TRUE(pas_date(s, 3, 1));
    EXPECT_EQ(s.texte_jour_julien, "11683492");
    EXPECT_FALSE(pas_date(s, 3, 1));
    s.champs_date = {"", "", ""};
    EXPECT_TRUE(pas_date(s, 0, 1));
    EXPECT_EQ(s.champs_date, (Champs{"1", "", ""}));
}
