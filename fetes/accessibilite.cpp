#include "fetes/accessibilite.h"

#include "kernel/date_civile.h"
#include "kernel/jour_julien.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orbilune {

namespace {

// Parts of a spoken name, joined by ", ", the empty ones left out.
std::string joint(std::initializer_list<std::string_view> parties)
{
    std::string r;
    for (std::string_view p : parties) {
        if (p.empty())
            continue;
        if (!r.empty())
            r += ", ";
        r += p;
    }
    return r;
}

double luminance(Couleur c)
{
    auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
}

} // namespace

std::string phase_image_lune(int indice)
{
    // AL(n) shows the Moon n − 1 days after new moon: a lunation of 29.5 days cut at the four
    // main phases (7.4, 14.8 and 22.1 days), each named over the three pictures around it.
    if (indice < 0)
        return {};
    const int age = indice - 1;
    if (age <= 1 || age >= 28)
        return "nouvelle lune";
    if (age <= 5)
        return "premier croissant";
    if (age <= 8)
        return "premier quartier";
    if (age <= 13)
        return "gibbeuse croissante";
    if (age <= 16)
        return "pleine lune";
    if (age <= 20)
        return "gibbeuse décroissante";
    if (age <= 23)
        return "dernier quartier";
    return "dernier croissant";
}

std::string date_en_toutes_lettres(int jour, int mois, int annee)
{
    const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), jour);
    return nom_jour_minuscule(indice_jour(jd)) + " " + std::to_string(jour) + " " + nom_mois_minuscule(mois) + " "
        + std::to_string(annee);
}

std::string texte_a_lire(std::string_view texte)
{
    std::string r;
    bool espace = false;
    for (char c : texte) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            espace = !r.empty();
            continue;
        }
        if (espace)
            r += ' ';
        espace = false;
        r += c;
    }
    return r;
}

std::string nom_jour_grille(int jour, int mois, int annee, bool aujourdhui, int lune, std::string_view montre,
                            bool ferie)
{
    return joint({date_en_toutes_lettres(jour, mois, annee), ferie ? "jour férié" : "", aujourdhui ? "aujourd'hui" : "",
                  phase_image_lune(lune), texte_a_lire(montre)});
}

std::string nom_jour_annee(int jour, std::string_view mois, std::optional<int> annee, std::string_view montre,
                           std::string_view infobulle, bool aujourdhui)
{
    std::string date = std::to_string(jour) + " " + std::string(mois);
    if (annee)
        date += " " + std::to_string(*annee);
    const std::string texte = texte_a_lire(montre);
    const std::string fete = texte_a_lire(infobulle);
    return joint({date, texte, fete == texte ? "" : fete, aujourdhui ? "aujourd'hui" : ""});
}

std::string nom_ligne_correspondance(std::string_view calendrier, std::string_view ligne)
{
    // The line begins with its own separator, which the name writes once.
    std::string texte = texte_a_lire(ligne);
    if (!texte.empty() && texte.front() == ':')
        texte = texte_a_lire(std::string_view(texte).substr(1));
    const std::string nom = texte_a_lire(calendrier);
    return texte.empty() ? nom : nom + " : " + texte;
}

std::string resume_derive(const PageDerive& page)
{
    std::string r = "Jour de mars de l'équinoxe de printemps, " + page.titre;
    const PointDerive* premier = nullptr;
    const PointDerive* dernier = nullptr;
    int plus_tot = 99, plus_tard = 0;
    for (const PointDerive& p : page.points) {
        if (p.jour <= 0)
            continue;
        if (!premier)
            premier = &p;
        dernier = &p;
        plus_tot = std::min(plus_tot, p.jour);
        plus_tard = std::max(plus_tard, p.jour);
    }
    if (!premier)
        return r + " : aucun équinoxe trouvé.";
    r += " : le " + std::to_string(premier->jour) + " mars au début, le " + std::to_string(dernier->jour)
        + " mars à la fin, entre le " + std::to_string(plus_tot) + " et le " + std::to_string(plus_tard) + " mars";
    for (const JalonDerive& j : page.jalons)
        r += ", " + j.texte;
    return r + ".";
}

std::string resume_repartition(const EtatCompte& etat)
{
    const auto& c = etat.comptes;
    const auto maxi = std::max_element(c.begin(), c.end());
    if (*maxi == 0)
        return "Répartition des dates de Pâques : aucune année comptée.";
    // The rarest date among those that occurred.
    auto mini = maxi;
    for (auto it = c.begin(); it != c.end(); ++it)
        if (*it > 0 && *it < *mini)
            mini = it;
    auto jour = [&c](auto it) { return texte_jour_paques(static_cast<int>(it - c.begin()) + premier_jour_paques); };
    return "Répartition des dates de Pâques jusqu'à l'an " + std::to_string(etat.annee) + " : le plus souvent le "
        + jour(maxi) + " (" + std::to_string(*maxi) + " fois), le plus rarement le " + jour(mini) + " ("
        + std::to_string(*mini) + " fois).";
}

double rapport_contraste(Couleur a, Couleur b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Couleur couleur_lisible(Couleur texte, Couleur fond)
{
    if (rapport_contraste(texte, fond) >= contraste_lisible)
        return texte;
    // Towards black on a light background, towards white on a dark one: the side where the ratio can
    // reach the goal. Each channel moves by the same share of its way, which keeps the hue.
    const bool sombre = rapport_contraste(noir, fond) >= rapport_contraste(blanc, fond);
    const auto melange = [&](int part) { // part of the way, in thousandths
        const auto canal = [&](std::uint8_t v) {
            const int cible = sombre ? 0 : 255;
            return static_cast<std::uint8_t>(std::lround(v + (cible - v) * part / 1000.0));
        };
        return Couleur{canal(texte.r), canal(texte.g), canal(texte.b)};
    };
    if (rapport_contraste(melange(1000), fond) < contraste_lisible)
        return melange(1000); // no colour reads well here; the best one
    // The least share that reads: the ratio grows with the share.
    int bas = 0, haut = 1000;
    while (haut - bas > 1) {
        const int milieu = (bas + haut) / 2;
        (rapport_contraste(melange(milieu), fond) >= contraste_lisible ? haut : bas) = milieu;
    }
    return melange(haut);
}

} // namespace orbilune
