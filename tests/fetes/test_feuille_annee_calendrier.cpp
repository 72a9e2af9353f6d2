#include "fetes/feuille_annee_calendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace orbilune;

namespace {

const DateCivile aujourdhui = date_civile(1, 8, 2023);

long visibles(const FeuilleAnnee& f, std::size_t debut, std::size_t fin)
{
    return std::count_if(f.jours.begin() + static_cast<long>(debut), f.jours.begin() + static_cast<long>(fin),
                         [](const BoiteFeuille& b) { return b.visible; });
}

} // namespace

// A common Hebrew year: thirteen titles, Veadar among them with its column hidden, feasts in
// place of their dates, the year named by its Hebrew number.
TEST(FeuilleAnneeCalendrier, AnneeJuiveCommune)
{
    const auto f = feuille_annee_imprimee({CalendrierFeuille::juif, 2023}, aujourdhui, 11906, 16838);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->titre.texte, "Calendrier Juif: An 5783  =  2022 - 2023");
    ASSERT_EQ(f->mois.size(), 13u);
    EXPECT_EQ(f->mois[0].texte, "Tishri");
    EXPECT_EQ(f->mois[6].texte, "Veadar");
    ASSERT_EQ(f->jours.size(), 389u);
    EXPECT_EQ(visibles(*f, 180, 210), 0);
    EXPECT_EQ(f->jours[0].texte.rfind(" 1 ", 0), 0u);
    EXPECT_TRUE(std::any_of(f->jours.begin(), f->jours.end(),
                            [](const BoiteFeuille& b) { return b.texte.rfind(" 15 Pessah", 0) == 0; }));
}

// The last month of an Islamic year has thirty days when the year is abundant, else twenty-nine.
TEST(FeuilleAnneeCalendrier, AnneeMusulmane)
{
    const auto abondante = feuille_annee_imprimee({CalendrierFeuille::musulman, 1445}, aujourdhui, 11906, 16838);
    ASSERT_TRUE(abondante);
    EXPECT_EQ(abondante->titre.texte, "Calendrier Musulman: An 1445  =  2023 - 2024");
    ASSERT_EQ(abondante->mois.size(), 12u);
    ASSERT_EQ(abondante->jours.size(), 360u);
    EXPECT_EQ(visibles(*abondante, 330, 360), 30);
    const auto commune = feuille_annee_imprimee({CalendrierFeuille::musulman, 1444}, aujourdhui, 11906, 16838);
    ASSERT_TRUE(commune);
    EXPECT_EQ(visibles(*commune, 330, 360), 29);
}

// A Hebrew year whose Pessah cannot be written as a date gives no sheet at all.
TEST(FeuilleAnneeCalendrier, AnneeJuiveImpossible)
{
    EXPECT_FALSE(feuille_annee_imprimee({CalendrierFeuille::juif, INT16_MAX}, aujourdhui, 11906, 16838));
}
