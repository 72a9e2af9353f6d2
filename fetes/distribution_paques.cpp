/*
 * Counts the Easter dates of one calendar cycle, year by year, and turns the count into what the
 * bar chart draws. compte_paques takes the cycle's parameters and checks the start year, then runs
 * a loop built on the Julian or the Gregorian Easter rule. That loop fills the per-day counts in
 * EtatCompte and calls the caller's drawing callback at regular years. dessine_repartition reads
 * the same state to give bar heights, progress and labels.
 */
#include "fetes/distribution_paques.h"

#include "kernel/entiers.h"
#include "kernel/nombres.h"
#include "kernel/paques.h"
#include "kernel/textes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace orbilune {

namespace {

const std::string titre_commun = "Distribution des jours de Pâques lors d'un cycle complet du calendrier";

// The loop of one rule. Redraw years are met by comparison, not by a division per year:
// this loop runs 5 700 000 times for the Gregorian cycle.
template <int (*regle)(std::int32_t)>
bool boucle(EtatCompte& e, std::int64_t pas, const bool& arret, const std::function<void(const EtatCompte&)>& dessine)
{
    const std::int64_t fin = e.depart + parametres_cycle(e.cycle).longueur;
    // This is the first multiple of pas above depart. div_floor rounds down, so a negative start
    // also works: depart -45 with pas 400 gives div_floor -1, and prochain is 0.
    std::int64_t prochain = (div_floor(e.depart, pas) + 1) * pas;
    for (std::int64_t y = e.depart + 1; y <= fin; ++y) {
        if (y == prochain) {
            e.annee = y;
            dessine(e);
            prochain += pas;
        }
        if (arret)
            return false;
        // The rule gives a day index counted from 1 March, 22 to 56, so subtracting 22 gives slots
        // 0 to 34.
        ++e.comptes[static_cast<std::size_t>(regle(static_cast<std::int32_t>(y)) - premier_jour_paques)];
    }
    e.annee = fin;
    return true;
}

} // namespace

const ParametresCycle& parametres_cycle(Calendrier cycle)
{
    static const ParametresCycle julien{532, 5, 400, titre_commun + " Julien ( 532 ans)."};
    static const ParametresCycle gregorien{5'700'000, 50'000, 0.04, titre_commun + " Grégorien ( 5 700 000 ans)."};
    return cycle == Calendrier::julien ? julien : gregorien;
}

bool compte_paques(EtatCompte& etat, const bool& arret, const std::function<void(const EtatCompte&)>& dessine)
{
    const std::int64_t pas = parametres_cycle(etat.cycle).pas_dessin;
    etat.annee = etat.depart;
    dessine(etat);
    if (controle_annee_depart(static_cast<double>(etat.depart)))
        return false; // a refused start shows the empty chart and counts nothing
    if (etat.cycle == Calendrier::julien)
        return boucle<indice_paques_julienne>(etat, pas, arret, dessine);
    return boucle<indice_paques_gregorienne>(etat, pas, arret, dessine);
}

double lire_annee_depart(const std::string& texte)
{
    return lit_nombre_en_tete(texte, {.exposants = ""}).valeur;
}

std::optional<std::string> controle_annee_depart(double depart)
{
    if (depart > 9'999'999)
        return "Valeur de départ trop élevée";
    if (depart < premiere_annee_paques)
        return "Avant le concile de Nicée, Pâques est une inconnue...";
    return std::nullopt;
}

std::int64_t annee_entiere(double depart)
{
    // The clamp keeps a huge typed value within what llround can return as a 64-bit integer.
    return std::llround(std::clamp(depart, -1e15, 1e15));
}

double gauche_barre(int indice)
{
    // Day index 22 has its left edge at -200, and each later day is 430 twips further right: 23
    // gives 230.
    return 430.0 * (indice - 21) - 200;
}

DessinRepartition dessine_repartition(const EtatCompte& etat, double largeur_boite)
{
    const ParametresCycle& p = parametres_cycle(etat.cycle);
    const std::int64_t n = etat.annee - etat.depart;
    DessinRepartition d;
    d.largeur_progression = static_cast<double>(n) / static_cast<double>(p.longueur) * largeur_boite;
    // The division is on integers, so it truncates: for the Julian cycle, 200 years counted gives
    // 20000 / 532 = 37, shown as "37 %".
    d.pourcentage = std::to_string(n * 100 / p.longueur) + " %";
    d.annee = std::to_string(etat.annee);
    for (std::size_t k = 0; k < d.barres.size(); ++k) {
        const std::int64_t c = etat.comptes[k];
        BarreDessinee& b = d.barres[k];
        b.hauteur = static_cast<double>(c) * p.echelle_barre;
        b.haut = base_barres - b.hauteur;
        b.haut_compte = b.haut - ecart_compte;
        b.compte = c == 0 ? std::string() : std::to_string(c);
    }
    return d;
}

std::string texte_jour_paques(int indice)
{
    // Indices past 31 are April days: 31 gives "31/03" and 32 gives "01/04".
    return indice <= 31 ? deux_chiffres(indice) + "/03" : deux_chiffres(indice - 31) + "/04";
}

std::vector<DateAxe> axe_dates()
{
    std::vector<DateAxe> axe;
    // Steps of 2 from 22 reach exactly 56 ("25/04"). Each label sits 50 twips left of its bar's
    // edge.
    for (int i = premier_jour_paques; i <= dernier_jour_paques; i += 2)
        axe.push_back({gauche_barre(i) - 50, texte_jour_paques(i)});
    return axe;
}

std::string texte_heure(int heure, int minute, int seconde)
{
    return deux_chiffres(heure) + ":" + deux_chiffres(minute) + ":" + deux_chiffres(seconde);
}

std::string texte_duree(std::int64_t secondes_debut, std::int64_t secondes_fin)
{
    // mod_floor keeps the result between 0 and 86399 when the count runs past midnight. Starting
    // at 86000 s and ending at 400 s gives -85600, which becomes 800, shown as "00:13:20".
    const std::int64_t s = mod_floor(secondes_fin - secondes_debut, 86400);
    return texte_heure(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
}

} // namespace orbilune
