// The sweep: every year the main window offers (0 to 4000) and every month through the year's
// computations, and a wide range of Julian days through the correspondence pass, checking what
// must hold whatever the year: dates inside their year, labels that say something, a month of
// 28 to 31 days, conversions that come back to the day they started from.
#include "calendars/conversion.h"
#include "kernel/date_civile.h"
#include "kernel/paques.h"
#include "fetes/fetes_annee.h"
#include "fetes/grille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

using namespace orbilune;

namespace {

constexpr FamillesFetes toutes{true, true, true, true, true};

// " mm dd   =  name": a real day of the calendar, and a name after the sign.
::testing::AssertionResult ligne_fete_valide(const std::string& l)
{
    if (l.size() < 13 || l[0] != ' ' || l[3] != ' ' || l.compare(6, 6, "   =  ") != 0)
        return ::testing::AssertionFailure() << "ligne mal formée : « " << l << " »";
    const int mois = std::atoi(l.substr(1, 2).c_str());
    const int jour = std::atoi(l.substr(4, 2).c_str());
    // The day exists in some year (29 February is checked against the year by the caller).
    if (!date_valide(jour, mois, 2000))
        return ::testing::AssertionFailure() << "jour impossible : « " << l << " »";
    if (l.find_first_not_of(' ', 12) == std::string::npos)
        return ::testing::AssertionFailure() << "fête sans nom : « " << l << " »";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Balayage, AnneesEtMois)
{
    for (int annee = 0; annee <= 4000; ++annee) {
        SCOPED_TRACE("année " + std::to_string(annee));
        const AffichageComput comput = affiche_comput(annee, 0);
        ASSERT_FALSE(comput.texte.empty());
        if (comput.paques) {
            const Jma p = jma(*comput.paques);
            // Easter in March or April of its year, whichever calendar counts it (a Julian
            // Easter written as a proleptic Gregorian date may slip into May only by a few days).
            ASSERT_EQ(p.annee, annee);
            ASSERT_TRUE(p.mois >= 3 && p.mois <= 5) << p.jour << "/" << p.mois;
        } else {
            ASSERT_LT(annee, 326);
        }

        // The four seasons: in their months, in order, inside the year.
        const SaisonsAnnee saisons = saisons_annee(annee, decalage_fixe(60));
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(saisons[static_cast<std::size_t>(k)].has_value()) << "saison " << k;
            const Jma s = jma(*saisons[static_cast<std::size_t>(k)]);
            ASSERT_EQ(s.annee, annee) << "saison " << k;
            ASSERT_NEAR(s.mois, 3 * (k + 1), 1) << "saison " << k;
            if (k > 0) {
                ASSERT_LT(saisons[static_cast<std::size_t>(k - 1)], saisons[static_cast<std::size_t>(k)]);
            }
        }

        const std::vector<Fete> fetes = fetes_annee(annee, comput.paques, saisons, toutes);
        const std::vector<JourneeFetes> journees = regroupe_fetes(fetes);
        const ListesFetes l = listes_fetes(annee, fetes);
        ASSERT_EQ(l.lignes_brutes.empty(), annee < 32);
        for (const auto& ligne : l.lignes_brutes) {
            ASSERT_TRUE(ligne_fete_valide(ligne));
            if (ligne.compare(1, 5, "02 29") == 0) {
                ASSERT_TRUE(date_valide(29, 2, annee)) << ligne;
            }
        }
        // Sorted by day, each day merged once, every merged line shown with its weekday.
        for (std::size_t i = 1; i < l.lignes_brutes.size(); ++i)
            ASSERT_LE(l.lignes_brutes[i - 1].substr(1, 5), l.lignes_brutes[i].substr(1, 5));
        std::set<std::string> jours;
        for (const auto& ligne : l.lignes_brutes)
            jours.insert(ligne.substr(1, 5));
        ASSERT_GE(l.lignes_regroupees.size(), jours.size());
        ASSERT_LE(l.lignes_regroupees.size(), l.lignes_brutes.size());
        ASSERT_EQ(l.lignes_affichees.size(), l.lignes_regroupees.size());
        for (const auto& ligne : l.lignes_affichees)
            ASSERT_NE(ligne.find(" = "), std::string::npos) << ligne;

        for (int mois = 1; mois <= 12; ++mois) {
            SCOPED_TRACE("mois " + std::to_string(mois));
            GrilleMois g = grille_mois(annee, mois, journees, Jma{15, mois, annee}, decalage_fixe(60));
            ASSERT_GE(g.blanc, 0);
            ASSERT_LE(g.blanc, 6);
            // The visible cells: one run from the first day, one for each day of the month in the
            // calendar in force (21 in October 1582), each with a text.
            int visibles = 0, dernier = 0;
            for (int i = 1; i <= 37; ++i) {
                const CaseJour& c = g.cases[static_cast<std::size_t>(i)];
                ASSERT_GE(c.lune, 0) << "case " << i;
                ASSERT_LE(c.lune, 30) << "case " << i;
                if (!c.visible)
                    continue;
                ASSERT_EQ(i, g.blanc + visibles + 1) << "case " << i;
                ASSERT_FALSE(c.texte.empty()) << "case " << i;
                ++visibles;
                dernier = i;
            }
            int jours_du_mois = 0;
            for (int d = 1; d <= 31; ++d)
                jours_du_mois += date_valide(d, mois, annee) ? 1 : 0;
            ASSERT_EQ(visibles, jours_du_mois);
            ASSERT_EQ(g.cases[static_cast<std::size_t>(case_du_jour(g, 15))].fond, blanc) << "aujourd'hui";
            if (!g.nouvelle_lune.empty()) {
                ASSERT_EQ(g.nouvelle_lune.rfind("La Nouvelle Lune a lieu le ", 0), 0u);
            }
            // The saints view names a saint in every day cell.
            vue_saints(g, annee, mois, std::nullopt);
            for (int i = g.blanc + 1; i <= dernier; ++i) {
                const std::string& t = g.cases[static_cast<std::size_t>(i)].texte;
                ASSERT_GT(t.size(), std::to_string(jour_de_case(g, i)).size() + 1) << "case " << i;
            }
        }
    }
}

TEST(Balayage, JoursJuliens)
{
    // From 4713 BC to past AD 9000, with a step that visits every weekday and every day of
    // the leap cycles, and every day around the reform and the changes of era.
    std::vector<std::int64_t> jours;
    for (std::int64_t jj = -200000; jj <= 5000000; jj += 997)
        jours.push_back(jj);
    for (std::int64_t jj = 2299000; jj <= 2302000; ++jj) // October 1582
        jours.push_back(jj);
    for (std::int64_t jj = 1720000; jj <= 1722000; ++jj) // around the year 0
        jours.push_back(jj);

    for (const std::int64_t jj : jours) {
        SCOPED_TRACE("jour julien " + std::to_string(jj));
        const auto lignes = correspondances(static_cast<double>(jj), calendrier_gregorien);
        for (std::size_t n = 0; n < lignes.size(); ++n)
            ASSERT_GT(lignes[n].texte.size(), 4u) << "calendrier " << n + 1;
        ASSERT_FALSE(nom_jour_jj(static_cast<double>(jj)).empty());

        // Each parametric calendar: the date of the day, and the day of that date again.
        for (int c = 1; c <= 20; ++c) {
            const auto x = date_calendrier(c, static_cast<double>(jj));
            if (!x)
                continue; // a year beyond 16 bits is not shown
            ASSERT_GE(x->mois, 1) << "calendrier " << c;
            ASSERT_LE(x->mois, parametres_calendrier(c)->N) << "calendrier " << c;
            ASSERT_GE(x->jour, 1) << "calendrier " << c;
            ASSERT_LE(x->jour, 31) << "calendrier " << c;
            ASSERT_EQ(jour_julien_de_date(c, *x), static_cast<double>(jj))
                << "calendrier " << c << " : " << x->jour << "/" << x->mois << "/" << x->annee;
        }
    }
}
