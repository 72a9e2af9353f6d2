/*
 * Tests the Easter-date counter: `compte_paques` fills `EtatCompte::comptes`, one count per Easter
 * day index from `premier_jour_paques` to `dernier_jour_paques`, while it advances `annee`. It
 * calls the redraw callback as it goes and stops once the flag passed by reference turns true. The
 * helpers read one day's count and the total, and `compte_complet` runs a count to its end. Other
 * tests cover the cycle titles, how the start year is read and bounded, the chart layout from
 * `dessine_repartition`, the date axis and the time texts.
 */
#include "fetes/distribution_paques.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace orbilune;

namespace {

std::int64_t compte_du(const EtatCompte& e, int indice)
{
    // Subtracting `premier_jour_paques` turns a day index into a position in `comptes`; index 50,
    // 19 April, is 28 positions after index 22, 22 March.
    return e.comptes[static_cast<std::size_t>(indice - premier_jour_paques)];
}

std::int64_t total(const EtatCompte& e)
{
    // The `std::int64_t{0}` start makes `accumulate` add in the counts' own type; a plain `0`
    // would sum into `int`.
    return std::accumulate(e.comptes.begin(), e.comptes.end(), std::int64_t{0});
}

// A whole count with no stop, keeping the years at which it asked for a redraw.
EtatCompte compte_complet(Calendrier cycle, std::int64_t depart, std::vector<std::int64_t>* dessins = nullptr)
{
    EtatCompte e;
    e.cycle = cycle;
    e.depart = depart;
    const bool arret = false;
    const bool fini = compte_paques(e, arret, [&](const EtatCompte& x) {
        if (dessins)
            dessins->push_back(x.annee);
    });
    EXPECT_TRUE(fini);
    return e;
}

} // namespace

TEST(DistributionPaques, CycleJulienQuelQueSoitLeDepart)
{
    // 9'999'999 is the highest start `controle_annee_depart` accepts.
    for (std::int64_t depart : {325, 1582, 2023, 9'999'999}) {
        const EtatCompte e = compte_complet(Calendrier::julien, depart);
        EXPECT_EQ(total(e), 532) << depart;
        // `annee` ends one past the last year counted: the start plus the 532 years of the Julian
        // cycle.
        EXPECT_EQ(e.annee, depart + 532);
        for (int i = premier_jour_paques; i <= dernier_jour_paques; ++i) {
            std::int64_t attendu = 0;
            switch (i) {
            case 22:
            case 56:
                attendu = 4;
                break; // 22 March, 25 April
            case 23:
            case 24:
            case 54:
            case 55:
                attendu = 8;
                break;
            case 25:
            case 52:
            case 53:
                attendu = 12;
                break; // 25 March, 21 and 22 April
            default:
                break;
            }
            // The days at both ends of the range have 4, 8 or 12 Easters; every other day has 16
            // or 20.
            if (attendu != 0)
                EXPECT_EQ(compte_du(e, i), attendu) << depart << " " << texte_jour_paques(i);
            else
                EXPECT_TRUE(compte_du(e, i) == 16 || compte_du(e, i) == 20) << depart << " " << texte_jour_paques(i);
        }
    }
}

TEST(DistributionPaques, TitresDesCycles)
{
    EXPECT_EQ(parametres_cycle(Calendrier::julien).titre,
              "Distribution des jours de Pâques lors d'un cycle complet du calendrier Julien ( 532 ans).");
    EXPECT_EQ(parametres_cycle(Calendrier::gregorien).titre,
              "Distribution des jours de Pâques lors d'un cycle complet du calendrier Grégorien ( 5 700 000 ans).");
}

TEST(DistributionPaques, CycleGregorien)
{
    std::vector<std::int64_t> dessins;
    const EtatCompte e = compte_complet(Calendrier::gregorien, 2023, &dessins);
    EXPECT_EQ(total(e), 5'700'000);
    EXPECT_EQ(compte_du(e, 50), 220'400); // 19 April, the most frequent
    EXPECT_EQ(compte_du(e, 22), 27'550);  // 22 March, the rarest
    EXPECT_EQ(compte_du(e, 56), 42'000);  // 25 April
    EXPECT_EQ(*std::max_element(e.comptes.begin(), e.comptes.end()), 220'400);
    EXPECT_EQ(*std::min_element(e.comptes.begin(), e.comptes.end()), 27'550);
    // One drawing at the start, then one every 50 000 years.
    ASSERT_EQ(dessins.size(), 115u);
    EXPECT_EQ(dessins[0], 2023);
    // Later redraws fall on multiples of 50 000, not on the start plus 50 000. That gives 114 of
    // them up to 5 700 000, plus the first at 2023.
    EXPECT_EQ(dessins[1], 50'000);
    EXPECT_EQ(dessins.back(), 5'700'000);
    // The cycle is a true cycle: another start gives the same counts.
    EXPECT_EQ(compte_complet(Calendrier::gregorien, 9'999'999).comptes, e.comptes);
}

TEST(DistributionPaques, RedessinsDuCycleJulien)
{
    std::vector<std::int64_t> dessins;
    compte_complet(Calendrier::julien, 2023, &dessins);
    ASSERT_EQ(dessins.size(), 1u + 107u);
    // Julian redraws fall on multiples of 5, from 2025 to 2555: (2555 − 2025) / 5 + 1 = 107.
    EXPECT_EQ(dessins[1], 2025);
    EXPECT_EQ(dessins.back(), 2555);
}

TEST(DistributionPaques, ArretPendantLeCompte)
{
    EtatCompte e;
    e.cycle = Calendrier::gregorien;
    e.depart = 2023;
    bool arret = false;
    int dessins = 0;
    const bool fini = compte_paques(e, arret, [&](const EtatCompte&) {
        // The 11th call is the first drawing plus ten redraws, so the count stops at the tenth
        // multiple of 50 000.
        if (++dessins == 11)
            arret = true; // the user presses STOP during the tenth redraw
    });
    EXPECT_FALSE(fini);
    EXPECT_EQ(dessins, 11);
    EXPECT_EQ(e.annee, 500'000);
    // 500 000 − 2023 − 1 = 497 976 years were counted when the stop is seen.
    EXPECT_EQ(total(e), 500'000 - 2023 - 1);

    // A refused start year draws the empty chart once and counts nothing, stopped or not.
    arret = false;
    // These are one below the lower bound, one above the upper bound, and the value
    // `annee_entiere` gives for 1e300.
    for (std::int64_t refus : {std::int64_t{324}, std::int64_t{10'000'000}, std::int64_t{1'000'000'000'000'000}}) {
        EtatCompte r;
        r.depart = refus;
        dessins = 0;
        EXPECT_FALSE(compte_paques(r, arret, [&](const EtatCompte&) { ++dessins; }));
        EXPECT_EQ(total(r), 0);
        EXPECT_EQ(dessins, 1);
    }
}

TEST(DistributionPaques, AnneeDeDepart)
{
    // Leading spaces are skipped and text after the number is ignored: "12a3" reads 12, and text
    // with no number reads 0.
    const std::pair<const char*, double> lectures[] = {
        {"2023", 2023}, {" 1999.5 ans", 1999.5}, {"-44", -44}, {"", 0}, {"abc", 0}, {"12a3", 12},
    };
    for (const auto& [texte, valeur] : lectures)
        EXPECT_DOUBLE_EQ(lire_annee_depart(texte), valeur) << texte;

    EXPECT_EQ(controle_annee_depart(10'000'000), "Valeur de départ trop élevée");
    EXPECT_EQ(controle_annee_depart(1e300), "Valeur de départ trop élevée");
    EXPECT_EQ(controle_annee_depart(324), "Avant le concile de Nicée, Pâques est une inconnue...");
    EXPECT_EQ(controle_annee_depart(-1e300), "Avant le concile de Nicée, Pâques est une inconnue...");
    EXPECT_FALSE(controle_annee_depart(325));
    EXPECT_FALSE(controle_annee_depart(9'999'999));
    // 1999.5 becomes 2000, and a huge value is held at 10^18.
    EXPECT_EQ(annee_entiere(1999.5), 2000);
    EXPECT_EQ(annee_entiere(1e300), 1'000'000'000'000'000);
}

TEST(DistributionPaques, Dessin)
{
    EtatCompte e;
    e.cycle = Calendrier::julien;
    e.depart = 2023;
    // 266 years is half the 532-year Julian cycle, hence "50 %" and half of the 6855 width.
    e.annee = 2023 + 266;
    e.comptes[0] = 4;
    e.comptes[28] = 20;
    const DessinRepartition d = dessine_repartition(e, 6855);
    EXPECT_DOUBLE_EQ(d.largeur_progression, 6855.0 / 2);
    EXPECT_EQ(d.pourcentage, "50 %");
    EXPECT_EQ(d.annee, "2289");
    EXPECT_DOUBLE_EQ(d.barres[28].hauteur, 8000);
    // Top 1700 plus height 8000 gives 9700, the top of an empty bar, so bars stand on one base
    // line; the count text sits 200 above the top.
    EXPECT_DOUBLE_EQ(d.barres[28].haut, 1700);
    EXPECT_DOUBLE_EQ(d.barres[28].haut_compte, 1500);
    EXPECT_EQ(d.barres[0].compte, "4");
    EXPECT_EQ(d.barres[1].compte, "");
    EXPECT_DOUBLE_EQ(d.barres[1].haut, 9700);

    e.annee = 2023 + 532;
    EXPECT_EQ(dessine_repartition(e, 6855).pourcentage, "100 %");
    e.cycle = Calendrier::gregorien;
    e.annee = 2023 + 5'699'999;
    e.comptes[28] = 220'400;
    const DessinRepartition g = dessine_repartition(e, 6855);
    // 5 699 999 of 5 700 000 years shows 99 %, not 100 %.
    EXPECT_EQ(g.pourcentage, "99 %");
    // 220 400 / 25 = 8816.
    EXPECT_NEAR(g.barres[28].hauteur, 8816, 1e-9);
}

TEST(DistributionPaques, AxeEtHeures)
{
    const auto axe = axe_dates();
    std::vector<std::string> textes;
    for (const auto& a : axe)
        textes.push_back(a.texte);
    const std::vector<std::string> attendus = {
        "22/03", "24/03", "26/03", "28/03", "30/03", "01/04", "03/04", "05/04", "07/04",
        "09/04", "11/04", "13/04", "15/04", "17/04", "19/04", "21/04", "23/04", "25/04",
    };
    EXPECT_EQ(textes, attendus);
    EXPECT_DOUBLE_EQ(axe.front().gauche, 180);
    EXPECT_DOUBLE_EQ(gauche_barre(56), 14850);

    EXPECT_EQ(texte_heure(9, 5, 7), "09:05:07");
    EXPECT_EQ(texte_duree(3600, 3600 + 754), "00:12:34");
    // The duration wraps past midnight: from second 86399 to second 2 is 3 seconds.
    EXPECT_EQ(texte_duree(86399, 2), "00:00:03"); // over midnight
}
