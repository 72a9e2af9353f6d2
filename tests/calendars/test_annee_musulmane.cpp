#include "calendars/annee_musulmane.h"

#include <gtest/gtest.h>

using namespace orbilune;

// 1445 (abundant): 1 Mouharram on 19/07/23 under its feast, slot 360 on 07/07/24, today marked.
TEST(AnneeMusulmane, AnneeAbondante)
{
    const AnneeMusulmane a = annee_musulmane(1445, date_civile(1, 8, 2023));
    EXPECT_EQ(a.type, "Abondante");
    EXPECT_EQ(a.annees, "2023 - 2024");
    EXPECT_EQ(a.cases[1].texte, "Jour de l'Hégire ");
    EXPECT_EQ(a.cases[1].couleur_date, bleu);
    EXPECT_EQ(a.fetes.front(), "19/07/23>Jour de l'Hégire ");
    EXPECT_EQ(a.cases[2].texte, "20/07/23");
    for (int i : {60, 120, 180, 240, 300})
        EXPECT_FALSE(a.cases[static_cast<std::size_t>(i)].visible) << i;
    EXPECT_TRUE(a.cases[360].visible);
    EXPECT_EQ(a.cases[360].texte, "07/07/24");
    EXPECT_EQ(a.cases[360].numero, 355);
    EXPECT_EQ(a.case_aujourdhui, 14);
    EXPECT_EQ(a.date_du_jour, "14 Mouharram");
    EXPECT_FALSE(annee_musulmane(1446, date_civile(1, 8, 2023)).cases[360].visible);
}

// The 30th of Mouharram names Mouharram; a negative year has slots but no dates; a year whose days
// cannot be formed as civil dates still lays out its slots.
TEST(AnneeMusulmane, JoursLimites)
{
    EXPECT_EQ(annee_musulmane(1445, date_civile(17, 8, 2023)).date_du_jour, "30 Mouharram");
    const AnneeMusulmane negative = annee_musulmane(-1, date_civile(1, 8, 2023));
    EXPECT_TRUE(negative.cases[1].visible);
    EXPECT_EQ(negative.cases[1].texte, "");
    EXPECT_EQ(negative.type, "");
    EXPECT_EQ(annee_musulmane(0, date_civile(1, 8, 2023)).type, "Commune");
    const AnneeMusulmane lointaine = annee_musulmane(32767, date_civile(1, 8, 2023));
    EXPECT_EQ(lointaine.cases[1].texte, "");
    EXPECT_EQ(lointaine.case_aujourdhui, 0);
}

// The window opens on the year holding today, searching H, H − 1, H + 1, H − 2.
TEST(AnneeMusulmane, AnneeOuverture)
{
    EXPECT_EQ(annee_musulmane_ouverture(date_civile(1, 8, 2023)), 1445);
    EXPECT_EQ(annee_musulmane_ouverture(date_civile(10, 7, 2024)), 1446);
    EXPECT_EQ(annee_musulmane_ouverture(date_civile(1, 7, 2024)), 1445);
}
