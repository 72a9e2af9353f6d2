#include "fetes/accessibilite.h"
#include "fetes/grille.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(Accessibilite, PhasesDesImagesDeLune)
{
    // Every picture from 0 to 30, by runs of one name: both sides of each boundary are checked.
    const struct {
        int premiere, derniere;
        const char* phase;
    } cas[] = {
        {-1, -1, ""},
        {0, 2, "nouvelle lune"},
        {3, 6, "premier croissant"},
        {7, 9, "premier quartier"},
        {10, 14, "gibbeuse croissante"},
        {15, 17, "pleine lune"},
        {18, 21, "gibbeuse décroissante"},
        {22, 24, "dernier quartier"},
        {25, 28, "dernier croissant"},
        {29, 30, "nouvelle lune"},
    };
    for (const auto& c : cas)
        for (int n = c.premiere; n <= c.derniere; ++n)
            EXPECT_EQ(phase_image_lune(n), c.phase) << n;
}

TEST(Accessibilite, DatesEnToutesLettres)
{
    EXPECT_EQ(date_en_toutes_lettres(15, 4, 2025), "mardi 15 avril 2025");
    // Before the reform the weekday is the Julian calendar's: 4 October 1582 was a Thursday,
    // the next day 15 October a Friday.
    EXPECT_EQ(date_en_toutes_lettres(4, 10, 1582), "jeudi 4 octobre 1582");
    EXPECT_EQ(date_en_toutes_lettres(15, 10, 1582), "vendredi 15 octobre 1582");
    EXPECT_EQ(date_en_toutes_lettres(1, 2, 2026), "dimanche 1 février 2026");
}

TEST(Accessibilite, NomDUnJourDeLaGrille)
{
    EXPECT_EQ(nom_jour_grille(15, 4, 2025, true, 16, " Pâques (Catho)"),
              "mardi 15 avril 2025, aujourd'hui, pleine lune, Pâques (Catho)");
    EXPECT_EQ(nom_jour_grille(16, 4, 2025, false, -1, ""), "mercredi 16 avril 2025");
    // Line breaks and runs of spaces of a cell's text are read as one space.
    EXPECT_EQ(texte_a_lire("   Soleil   \r\n06:12 - 20:31"), "Soleil 06:12 - 20:31");
}

TEST(Accessibilite, JoursDeLaGrilleNommes)
{
    // April 2025: 1 April is a Tuesday (cell 2); today the 15th.
    GrilleMois g = grille_mois(2025, 4, {}, Jma{15, 4, 2025}, decalage_fixe(60));
    for (int i = 1; i <= 37; ++i) {
        const auto& c = g.cases[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.nom.empty(), !c.visible) << i;
    }
    EXPECT_EQ(g.cases[2].nom.rfind("mardi 1 avril 2025, ", 0), 0u) << g.cases[2].nom;
    EXPECT_NE(g.cases[16].nom.find("15 avril 2025, aujourd'hui, "), std::string::npos) << g.cases[16].nom;
    EXPECT_EQ(g.cases[17].nom.find("aujourd'hui"), std::string::npos);
    // The other views name the day with what they show instead.
    vue_saints(g, 2025, 4, std::nullopt);
    EXPECT_NE(g.cases[2].nom.find(", St Hugues"), std::string::npos) << g.cases[2].nom;
    vue_lever_coucher(g, 2025, 4, -2.2, 49, decalage_fixe(120), std::nullopt);
    EXPECT_NE(g.cases[2].nom.find(", Soleil "), std::string::npos) << g.cases[2].nom;
}

TEST(Accessibilite, NomDUnJourDUneAnnee)
{
    EXPECT_EQ(nom_jour_annee(1, "Chawwal", 1446, "31/03/25", "", true), "1 Chawwal 1446, 31/03/25, aujourd'hui");
    // A feast shown in place of its date is said once.
    EXPECT_EQ(nom_jour_annee(15, "Nissan", 5785, "Pessah", "Pessah", false), "15 Nissan 5785, Pessah");
    EXPECT_EQ(nom_jour_annee(1, "Absolu", std::nullopt, "Di", "Nativité d'Alfred Jarry", false),
              "1 Absolu, Di, Nativité d'Alfred Jarry");
}

TEST(Accessibilite, LignesDesCorrespondances)
{
    struct Cas {
        const char* calendrier;
        const char* ligne;
        const char* nom;
    };
    const Cas cas[] = {
        {"Grégorien", " :  1 Août 2023 (1/8/2023)", "Grégorien : 1 Août 2023 (1/8/2023)"},
        // A line on two rows reads as one; the Hebrew line's own separator has no space before it.
        {"' Pataphysique", " :  19 Tatane 150 ...\nSt Ubu", "' Pataphysique : 19 Tatane 150 ... St Ubu"},
        {"Juif - Hébreu", ": 14 Av", "Juif - Hébreu : 14 Av"},
        // Nothing after the separator, or the line not yet written.
        {"Juif - Hébreu", ": ", "Juif - Hébreu"},
        {"Juif - Hébreu", " ??? ", "Juif - Hébreu : ???"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nom_ligne_correspondance(c.calendrier, c.ligne), c.nom) << c.ligne;
}

TEST(Accessibilite, ResumesDesGraphiques)
{
    PageDerive p;
    p.titre = "De -44 à 456";
    p.points = {{0, 0, 23}, {0, 0, 0}, {0, 0, 21}, {0, 0, 22}};
    p.jalons = {{0, "Concile de Nicée"}};
    EXPECT_EQ(resume_derive(p),
              "Jour de mars de l'équinoxe de printemps, De -44 à 456 : le 23 mars au début, le 22 "
              "mars à la fin, entre le 21 et le 23 mars, Concile de Nicée.");
    p.points = {{0, 0, 0}};
    EXPECT_EQ(resume_derive(p), "Jour de mars de l'équinoxe de printemps, De -44 à 456 : aucun équinoxe trouvé.");

    EtatCompte e;
    EXPECT_EQ(resume_repartition(e), "Répartition des dates de Pâques : aucune année comptée.");
    e.annee = 2100;
    e.comptes[0] = 1;  // 22/03
    e.comptes[27] = 9; // 18/04
    e.comptes[30] = 3;
    EXPECT_EQ(resume_repartition(e),
              "Répartition des dates de Pâques jusqu'à l'an 2100 : le plus souvent le 18/04 "
              "(9 fois), le plus rarement le 22/03 (1 fois).");
}

TEST(Accessibilite, Contraste)
{
    EXPECT_NEAR(rapport_contraste(noir, blanc), 21.0, 1e-9);
    EXPECT_NEAR(rapport_contraste(blanc, noir), 21.0, 1e-9);
    EXPECT_NEAR(rapport_contraste(bleu, bleu), 1.0, 1e-9);
    // Navy on white is readable, navy on a dark grey is not.
    EXPECT_GT(rapport_contraste({0, 0, 128}, blanc), contraste_lisible);
    EXPECT_LT(rapport_contraste({0, 0, 128}, {53, 53, 53}), contraste_lisible);
}

// A colour is darkened or lightened just enough to read, its hue kept; one that reads is kept.
TEST(Accessibilite, CouleurLisible)
{
    const Couleur gris_clair{0xEF, 0xEF, 0xEF}, gris_sombre{0x32, 0x32, 0x32};
    struct Cas {
        Couleur texte, fond;
        bool change;
    };
    const Cas cas[] = {
        {rouge, gris_clair, true},          // 3.48:1
        {rouge, blanc, true},               // 4.00:1
        {{0, 128, 0}, gris_clair, true},    // a green just under the goal
        {{0, 0, 0x80}, gris_sombre, true},  // navy on a dark theme's grey
        {{0, 0, 0x80}, {0, 0, 0xA0}, true}, // blue on a darker blue
        {rouge, {0x76, 0x76, 0x76}, true},  // a mid grey: towards black
        {rouge, noir, false},               // 5.25:1 already
        {{0, 0, 0x80}, gris_clair, false},
        {noir, blanc, false},
    };
    for (const auto& c : cas) {
        const Couleur l = couleur_lisible(c.texte, c.fond);
        const double r = rapport_contraste(l, c.fond);
        EXPECT_GE(r, contraste_lisible) << int(c.texte.r) << "," << int(c.texte.g) << "," << int(c.texte.b);
        EXPECT_EQ(l != c.texte, c.change);
        if (!c.change)
            continue;
        // As close as it can: one step less of the change no longer reads.
        EXPECT_LT(r, contraste_lisible + 0.1);
        // Same hue: the channels keep their order, the zero ones stay zero on a light background.
        EXPECT_EQ(l.r >= l.g, c.texte.r >= c.texte.g);
        EXPECT_EQ(l.g >= l.b, c.texte.g >= c.texte.b);
    }
    // The red of Sundays on the light theme's grey.
    EXPECT_EQ(couleur_lisible(rouge, gris_clair), (Couleur{220, 0, 0}));
}
