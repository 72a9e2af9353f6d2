#include "fetes/liste_villes.h"

#include <gtest/gtest.h>

using namespace orbilune;

// Rows in French order, each leading to its own town; a name twice leads to its first town.
TEST(ListeVilles, OrdreEtRecords)
{
    const std::vector<LigneVille> villes{{"48.85 -2.35 FR Paris", "Paris"},
                                         {"45.76 -4.84 FR Lyon", "Lyon"},
                                         {"44.93 -4.89 FR Écully", "Écully"},
                                         {"45.00 -5.00 FR Lyon", "Lyon"}};
    const auto lignes = liste_villes(villes);
    ASSERT_EQ(lignes.size(), 4u);
    const std::vector<std::string> noms_attendus{"Écully", "Lyon", "Lyon", "Paris"};
    const std::vector<std::size_t> indices_attendus{2, 1, 1, 0};
    for (std::size_t r = 0; r < lignes.size(); ++r) {
        EXPECT_EQ(lignes[r].nom, noms_attendus[r]) << r;
        EXPECT_EQ(lignes[r].indice, indices_attendus[r]) << r;
    }
    EXPECT_TRUE(liste_villes({}).empty());
}
