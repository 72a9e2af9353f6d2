/*
 * Checks the pataphysical year built for a given day: which cell and sentence mark today, each
 * cell's day code and feast style, the legend entries, the year a printout starts from, and the
 * printed lines of one year. Cells are always reached through case_pataphysique(month, day), so
 * the checks do not depend on how the slots are numbered.
 */
#include "calendars/annee_pataphysique.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orbilune;

namespace {

// Counts the lines that begin "Hu 29 ", the hunyadi days; the printed year holds two when it
// contains 29 February and one otherwise.
int lignes_hunyadi(const std::vector<std::string>& lignes)
{
    return static_cast<int>(
        std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) { return l.starts_with("Hu 29 "); }));
}

} // namespace

TEST(AnneePataphysique, CaseEtLigneDuJour)
{
    struct Cas {
        Jma aujourdhui;
        int mois, jour;
        const char* ligne;
    };
    // A null sentence means only the cell of today is checked for that date.
    const Cas cas[] = {
        {{13, 7, 2023}, 11, 29, "Nous sommes le 29 Gidouille 150 ( hunyadi gras - Nom d'Ubu)."},
        {{14, 7, 2023}, 12, 1, "Nous sommes le 1 Tatane 150 ( Fête du Père Ubu (Ubu d'été))."},
        {{23, 2, 2000}, 6, 29, nullptr},
        {{23, 2, 1900}, 7, 1, nullptr},
        {{7, 9, 1873}, 13, 28, nullptr},
        {{1, 11, 2000}, 2, 27, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.aujourdhui.jour) + "/" + std::to_string(c.aujourdhui.mois) + "/"
                     + std::to_string(c.aujourdhui.annee));
        const AnneePataphysique a = annee_pataphysique(c.aujourdhui);
        EXPECT_EQ(a.case_du_jour, case_pataphysique(c.mois, c.jour));
        if (c.ligne) {
            EXPECT_EQ(a.ligne_du_jour, c.ligne);
        }
    }
}

TEST(AnneePataphysique, CasesDeLAnnee)
{
    const AnneePataphysique a = annee_pataphysique({1, 8, 2023});
    for (int k = 1; k <= 13; ++k) {
        // Day 29 carries the code "Hu" only in months 6 and 11 and a single space elsewhere, while
        // day 13 carries "Ve" in all thirteen months.
        EXPECT_EQ(a.cases[static_cast<std::size_t>(case_pataphysique(k, 29))].code_jour,
                  (k == 6 || k == 11) ? "Hu" : " ");
        EXPECT_EQ(a.cases[static_cast<std::size_t>(case_pataphysique(k, 13))].code_jour, "Ve");
    }
    const CasePataphysique& c = a.cases[static_cast<std::size_t>(case_pataphysique(8, 15))];
    EXPECT_EQ(c.fete, "Invention de la Pataphysique");
    EXPECT_EQ(c.style, (StyleFete{{255, 0, 0}, true}));
    EXPECT_EQ(a.cases[static_cast<std::size_t>(case_pataphysique(1, 10))].style, (StyleFete{{0, 0, 192}, false}));
    EXPECT_EQ(a.cases[static_cast<std::size_t>(case_pataphysique(1, 15))].style, (StyleFete{{0, 128, 0}, false}));
}

TEST(AnneePataphysique, Legende)
{
    const auto l = legende_fetes_pataphysiques();
    EXPECT_EQ(l[0].texte, "Fête Suprême Première première");
    EXPECT_EQ(l[1].texte, "Fête Suprême Première seconde");
    EXPECT_EQ(l[5].texte, "Vacuation");
    EXPECT_EQ(l[2].style, (StyleFete{{0, 128, 0}, true}));
    EXPECT_EQ(l[3].style, (StyleFete{{0, 128, 0}, false}));
    EXPECT_EQ(l[4].style, (StyleFete{{0, 0, 192}, true}));
}

TEST(ImpressionPataphysique, AnneeDeDepart)
{
    // Months 1 to 8 give the previous year and months 9 onward the same year: March and August
    // 2000 give 1999, September 2000 gives 2000, and January of year 0 gives −1.
    EXPECT_EQ(annee_debut_impression(2000, 3), 1999);
    EXPECT_EQ(annee_debut_impression(2000, 8), 1999);
    EXPECT_EQ(annee_debut_impression(2000, 9), 2000);
    EXPECT_EQ(annee_debut_impression(2001, 10), 2001);
    EXPECT_EQ(annee_debut_impression(0, 1), -1);
}

TEST(ImpressionPataphysique, LignesDUneAnnee)
{
    // 8 September 1999 to 8 September 2000: the year holds 29 February and both hunyadis.
    auto l = lignes_calendrier_pataphysique(1999);
    // 367 lines because both ends are included: 8 September 1999 to 8 September 2000 spans 366
    // days across 29 February, plus the closing day.
    ASSERT_EQ(l.size(), 367u);
    EXPECT_EQ(l.front(), "Di 1 Absolu 127 = 08/09/1999 : Nativité d'Alfred Jarry (Fête Suprême Première première).");
    EXPECT_EQ(l[9], "Ma 10 Absolu 127 = 17/09/1999 : Dilution (Vacuation).");
    EXPECT_EQ(l.back(), "Di 1 Absolu 128 = 08/09/2000 : Nativité d'Alfred Jarry (Fête Suprême Première première).");
    EXPECT_EQ(lignes_hunyadi(l), 2);
    EXPECT_NE(std::find(l.begin(), l.end(),
                        "Hu 29 Gueules 127 = 23/02/2000 : hunyadi ou hunyadi gras selon que l'an est ou non "
                        "bissextile- Mouvement Perpétuel (Vacuation)."),
              l.end());

    // 8 September 2001 to 9 September 2002: a common year, its last lines 1 and 2 Absolu 130.
    l = lignes_calendrier_pataphysique(2001);
    ASSERT_EQ(l.size(), 367u);
    EXPECT_EQ(lignes_hunyadi(l), 1);
    EXPECT_TRUE(l[365].starts_with("Di 1 Absolu 130 = 08/09/2002 : "));
    EXPECT_TRUE(l[366].starts_with("Lu 2 Absolu 130 = 09/09/2002 : "));

    // Far years keep the same shape.
    l = lignes_calendrier_pataphysique(-1);
    // The era year is the civil year minus 1872 (1999 gives 127), so year −1 gives −1873.
    EXPECT_TRUE(l.front().starts_with("Di 1 Absolu -1873 = 08/09/-0001"));
    l = lignes_calendrier_pataphysique(4000);
    EXPECT_TRUE(l.back().starts_with("Lu 2 Absolu 2129 = 09/09/4001"));
}
