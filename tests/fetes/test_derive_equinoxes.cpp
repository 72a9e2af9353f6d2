#include "fetes/derive_equinoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace orbilune;

namespace {

const std::string message_fin = "Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !";
const std::string message_debut = "Le calendrier Julien commence en -44 avant JC...";

EtatDerive page_apres(int pages, double duree = 500)
{
    EtatDerive e;
    e.duree = duree;
    reinitialise_derive(e);
    for (int p = 0; p < std::abs(pages); ++p)
        tourne_page(e, pages < 0 ? -1 : 1);
    return e;
}

int annee(const PointDerive& p)
{
    return std::atoi(texte_annee(static_cast<float>(p.jour_julien_depart)).c_str());
}

} // namespace

TEST(DeriveEquinoxes, Outils)
{
    EXPECT_EQ(texte_annee(1705067), "-44");
    EXPECT_EQ(texte_annee(2451545), "2000");
    EXPECT_EQ(jour_du_mois(2299160.5), 15);
    EXPECT_EQ(jour_du_mois(2299159.5), 4);
    // The 2023 equinox (20 March, about 21:24 UT) from 1 March; nothing is met in a window too short.
    EXPECT_EQ(jour_equinoxe(2460004.5), 20);
    EXPECT_DOUBLE_EQ(y_jour_mars(9, 8670), 7070);
    EXPECT_DOUBLE_EQ(y_jour_mars(24, 8670), 1070);

    const std::pair<const char*, std::optional<double>> durees[] = {
        {"500", 500},           {" 1 000 ", 1000},       {"12,5", 12.5},
        {"0", std::nullopt},    {"-50", std::nullopt},   {"", std::nullopt},
        {"cent", std::nullopt}, {"50ans", std::nullopt}, {"0.001", std::nullopt},
    };
    for (const auto& [texte, attendu] : durees)
        EXPECT_EQ(lire_duree(texte), attendu) << texte;
}

TEST(DeriveEquinoxes, PageDeDepart)
{
    EtatDerive e = page_apres(0);
    EXPECT_TRUE(verifie_page(e).empty());
    const PageDerive p = calcule_page(e, 14355);
    EXPECT_EQ(p.titre, "De -44 à 456");
    ASSERT_EQ(p.points.size(), 501u);
    EXPECT_EQ(annee(p.points.front()), -44);
    EXPECT_EQ(p.points.front().jour, 23);
    EXPECT_DOUBLE_EQ(p.points.front().x, 1000);
    EXPECT_NEAR(p.points.back().x, 14355, 1);
    EXPECT_GE(p.points.back().jour, 18);
    EXPECT_LE(p.points.back().jour, 19);
    // The curve only goes down in the Julian calendar, a day in about 128 years.
    for (std::size_t i = 1; i < p.points.size(); ++i)
        EXPECT_LE(p.points[i].jour, p.points[i - 1].jour + 1) << annee(p.points[i]);
    ASSERT_EQ(p.jalons.size(), 1u);
    EXPECT_EQ(p.jalons[0].texte, "Concile de Nicée");
    ASSERT_EQ(p.siecles.size(), 5u);
    EXPECT_EQ(p.siecles[0].annee, 0);
    EXPECT_EQ(p.siecles[4].annee, 400);
}

// The pages step by the tropical year, 365.2422 days: a year's start point, and so its day, moves
// with that length (`derive --pages 4`: 20 March 1978; 365.2425 would give 21).
TEST(DeriveEquinoxes, PagesAuPasDeLAnneeTropicale)
{
    const EtatDerive e = page_apres(4);
    const PageDerive p = calcule_page(e, 14355);
    EXPECT_EQ(p.titre, "De 1956 à 2456");
    const auto it =
        std::find_if(p.points.begin(), p.points.end(), [](const PointDerive& x) { return annee(x) == 1978; });
    ASSERT_NE(it, p.points.end());
    EXPECT_EQ(it->jour, 20);
}

TEST(DeriveEquinoxes, ReformeGregorienne)
{
    EtatDerive e = page_apres(3);
    EXPECT_TRUE(verifie_page(e).empty());
    const PageDerive p = calcule_page(e, 14355);
    EXPECT_EQ(p.titre, "De 1456 à 1956");
    bool vu_1583 = false;
    for (const PointDerive& pt : p.points) {
        const int a = annee(pt);
        if (a <= 1582) {
            EXPECT_GE(pt.jour, 10) << a;
            EXPECT_LE(pt.jour, 12) << a;
        } else { // 19 March in some leap years, as the seasons of the main window also find
            EXPECT_GE(pt.jour, 19) << a;
            EXPECT_LE(pt.jour, 21) << a;
        }
        if (a == 1583) {
            EXPECT_EQ(pt.jour, 21);
            vu_1583 = true;
        }
    }
    EXPECT_TRUE(vu_1583);
    std::vector<long long> siecles;
    for (const auto& s : p.siecles)
        siecles.push_back(s.annee);
    EXPECT_EQ(siecles, (std::vector<long long>{1500, 1600, 1700, 1800, 1900}));
    ASSERT_FALSE(p.jalons.empty());
    for (const auto& j : p.jalons)
        EXPECT_EQ(j.texte, "Réforme Grégorienne");
}

TEST(DeriveEquinoxes, Limites)
{
    // One page back still draws; two pages back meet the start of the Julian calendar.
    EtatDerive un = page_apres(-1);
    EXPECT_TRUE(verifie_page(un).empty());
    EXPECT_EQ(calcule_page(un, 14355).titre, "De -544 à -44");

    EtatDerive deux = page_apres(-2);
    EXPECT_EQ(verifie_page(deux), std::vector<std::string>{message_debut});
    EXPECT_EQ(deux.debut, origine_derive);
    EXPECT_EQ(deux.duree, 500);

    // Far in the future, the end limit sets the page back to 45 BC with its span.
    EtatDerive loin = page_apres(24, 500);
    EXPECT_EQ(verifie_page(loin), std::vector<std::string>{message_fin});
    EXPECT_EQ(loin.debut, origine_derive);
    EXPECT_TRUE(verifie_page(loin).empty());

    // A span too long to draw even from 45 BC: one message, and back to 500 years.
    for (double duree : {12100.0, 1e30}) {
        EtatDerive e;
        change_duree(e, duree);
        reinitialise_derive(e);
        EXPECT_EQ(verifie_page(e), std::vector<std::string>{message_fin});
        EXPECT_EQ(e.duree, 500);
        EXPECT_EQ(calcule_page(e, 14355).titre, "De -44 à 456");
    }

    // A span changed without drawing, then a page back below the limit: both messages, once each.
    EtatDerive e = page_apres(0);
    change_duree(e, 20000);
    tourne_page(e, -1);
    EXPECT_EQ(verifie_page(e), (std::vector<std::string>{message_debut, message_fin}));
    EXPECT_EQ(e.duree, 500);
}
