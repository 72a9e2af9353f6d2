#include "calendars/conversion.h"

#include "calendars/islam.h"
#include "calendars/naw_ruz.h"
#include "calendars/pataphysique.h"
#include "kernel/entiers.h"
#include "kernel/majuscules.h"
#include "kernel/jour_julien.h"

#include <cmath>
#include <limits>
#include <vector>

namespace orbilune {

namespace {

constexpr std::array<std::string_view, nombre_calendriers> legendes{
    "Egyptien",    "Arménien",     "Yazdgardi",      "Alexandre",        "Ethiopien",     "Copte",
    "Macédonien",  "Syrien",       "Julien I",       "Julien II",        "Julien Romain", "Grégorien",
    "Islamique I", "Islamique II", "Islamique III",  "Islamique IV",     "Républicain",   "BahaÏ",
    "Romain I",    "Romain II",    "' Pataphysique", "Musulman moderne",
};

// Calendars 1 to 20:       Y      J   M   N   R      P   Q   V    U     S   T   W
constexpr std::array<ParametresCalendrier, 20> lignes_parametres{{
    {3968, 47, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0},              //  1 Egyptien
    {5268, 317, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0},             //  2 Arménien
    {5348, 317, 1, 13, 1, 365, 0, 0, 1, 30, 0, 0},             //  3 Yazdgardi
    {-780, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0},            //  4 Alexandre
    {4720, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0},            //  5 Ethiopien
    {4996, 124, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0},            //  6 Copte
    {4405, 1401, 7, 12, 4, 1461, 0, 3, 5, 153, 2, 2},          //  7 Macédonien
    {4405, 1401, 6, 12, 4, 1461, 0, 3, 5, 153, 2, 2},          //  8 Syrien
    {4712, 329, 3, 12, 3, 1096, 1, 1, 5, 153, 2, 2},           //  9 Julien I
    {4716, 221, 3, 12, 1, 365, 0, 0, 5, 153, 2, 2},            // 10 Julien II
    {4716, 1401, 3, 12, 4, 1461, 0, 3, 5, 153, 2, 2},          // 11 Julien Romain
    {4716, 1401, 3, 12, 4, 1461, 0, 3, 5, 153, 2, 2},          // 12 Grégorien
    {5519, 7665, 1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10}, // 13 Islamique I
    {5519, 7665, 1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10}, // 14 Islamique II
    {5519, 7664, 1, 12, 30, 10631, 14, 15, 100, 2951, 51, 10}, // 15 Islamique III
    {5519, 7664, 1, 12, 30, 10631, 15, 14, 100, 2951, 51, 10}, // 16 Islamique IV
    {6504, 111, 1, 13, 4, 1461, 0, 3, 1, 30, 0, 0},            // 17 Républicain
    {6560, 1412, 20, 20, 4, 1461, 0, 3, 1, 19, 0, 0},          // 18 BahaÏ
    {3959, 329, 3, 12, 3, 1096, 0, 2, 5, 153, 2, 2},           // 19 Romain I
    {3963, 221, 3, 12, 1, 365, 0, 0, 5, 153, 2, 2},            // 20 Romain II
}};

using Noms = std::vector<std::string_view>;

const Noms mois_juliens = [] {
    Noms n;
    for (int m = 1; m <= 12; ++m)
        n.push_back(nom_mois(m));
    return n;
}();
const Noms mois_islamiques{"Moharram", "Safar",   "Rabi I",  "Rabi II", "Djoumada I",  "Djoumada II",
                           "Radjab",   "Sa'abar", "Ramadan", "Sawal",   "Dzou'l kada", "Dzou'l hidja"};
const Noms mois_romains{"Januarius", "Februarius", "Martius",   "Aprilis", "Maius",    "Junius",
                        "Quintilis", "Sextilis",   "September", "October", "November", "December"};

// Month names of calendars 1 to 20, from month 1; calendars 4 and 8 have none. The Republican
// year's five or six added days are named "jour complémentaire", as the calendar called them from
// the Year III to its end (they were first the sansculottides).
const std::array<Noms, 20> noms_mois_calendriers{{
    {"Thoth", "Paophi", "Athyr", "Choéac", "Tybi", "Méchir", "Phaménoth", "Pharmouti", "Pachon", "Paynée", "Epiphi",
     "Mesori"},
    {"Navasart", "Hori", "Sahmi", "Dreh", "Kaghotz", "Aratz", "Mehegan", "Arek", "Ahegan", "Mareri", "Markatz",
     "Hroditz", "Havelouatz"},
    {"Farvardin", "Ordibehesht", "Chordad", "Tir", "Mordad", "Shahrivar", "Mehr", "Aban", "Azar", "Dej", "Bahman",
     "Esfand"},
    {},
    {"Meskerem", "Tekemt", "Hedar", "Tahesas", "Ter", "Yekatit", "Meggabit", "Miyazia", "Genbot", "Sené", "Hamlé",
     "Nahasé", "Pagumé"},
    {"Tout", "Bâbâ", "Hâtour", "Kyahn", "Toubah", "Amshîr", "Barmahât", "Barmoudah", "Bashans", "Ba'ounah", "Abîb",
     "Misra", "Al-Nasi"},
    {"Dios", "Apellaios", "Audynaios", "Peritios", "Dystros", "Xanthikos", "Artemisios", "Daisios", "Panemos", "Loos",
     "Gorpiaios", "Hyperberetaios"},
    {},
    mois_juliens,
    mois_juliens,
    mois_juliens,
    mois_juliens,
    mois_islamiques,
    mois_islamiques,
    mois_islamiques,
    mois_islamiques,
    {"Vendémiaire", "Brumaire", "Frimaire", "Nivose", "Pluviose", "Ventose", "Germinal", "Floréal", "Prairial",
     "Messidor", "Thermidor", "Fructidor", "jour complémentaire"},
    {"Baha",      "Jalal", "Jamal",  "'Azamat", "Nur",     "Rahmat", "Kalimat", "Kamal", "Azma",       "'Izzat",
     "Mashiyyat", "'Ilm",  "Qudrat", "Qawl",    "Masa'il", "Sharaf", "Sultan",  "Mulk",  "Ayyam-i-Ha", "Ala"},
    mois_romains,
    mois_romains,
}};

bool tient_16(std::int64_t valeur)
{
    return valeur >= std::numeric_limits<std::int16_t>::min() && valeur <= std::numeric_limits<std::int16_t>::max();
}

// Beyond this the year cannot fit in 16 bits anyway, and R · JP would leave 64 bits.
constexpr double jour_julien_maximal = 1e17;

// The Bahá'í calendar from its era: nineteen months of nineteen days from Naw-Rúz, then
// Ayyam-i-Ha (four or five days) and 'Ala, the nineteen days before the next Naw-Rúz. Its row above
// ties the year to the Julian calendar, right only until February 1900; before the era the row
// is kept.
constexpr int calendrier_bahai = 18;
constexpr int annee_gregorienne_ere_bahaie = 1843; // 1 B.E. begins on 21 March 1844

// Julian day (whole, at noon) of Naw-Rúz of a Gregorian year.
double naw_ruz(int annee)
{
    return jour_julien(static_cast<std::int16_t>(annee), 3, jour_mars_naw_ruz(annee)) + 0.5;
}

// Day, month and year of a whole day since the era.
std::optional<std::array<std::int64_t, 3>> date_bahaie(double jour)
{
    int g = jma_de_jour_julien(jour - 0.5).annee;
    if (g > std::numeric_limits<std::int16_t>::max() - 1)
        return std::nullopt;
    if (jour < naw_ruz(g))
        --g;
    const double debut = naw_ruz(g);
    const auto d = static_cast<std::int64_t>(jour - debut);
    const auto ayyam_i_ha = static_cast<std::int64_t>(naw_ruz(g + 1) - debut) - 19 * 19;
    std::int64_t mois = d / 19 + 1, jour_mois = d % 19 + 1;
    if (d >= 18 * 19 + ayyam_i_ha) {
        mois = 20;
        jour_mois = d - 18 * 19 - ayyam_i_ha + 1;
    } else if (d >= 18 * 19) {
        mois = 19;
        jour_mois = d - 18 * 19 + 1;
    }
    return std::array<std::int64_t, 3>{jour_mois, mois, g - annee_gregorienne_ere_bahaie};
}

// The block of added days counted as a month: the thirteenth of the calendars of thirteen
// months, Ayyam-i-Ha (the 19th, before 'Ala) in the Bahá'í calendar; 0 for the others.
int mois_epagomene(int calendrier)
{
    if (calendrier == calendrier_bahai)
        return 19;
    const auto p = parametres_calendrier(calendrier);
    return p && p->N == 13 ? 13 : 0;
}

} // namespace

std::string_view legende_calendrier(int n)
{
    if (n < 1 || n > nombre_calendriers)
        return {};
    return legendes[static_cast<std::size_t>(n - 1)];
}

std::optional<ParametresCalendrier> parametres_calendrier(int calendrier)
{
    if (calendrier == calendrier_musulman_moderne)
        calendrier = 13;
    if (calendrier < 1 || calendrier > 20)
        return std::nullopt;
    return lignes_parametres[static_cast<std::size_t>(calendrier - 1)];
}

std::optional<double> jour_julien_de_date(int calendrier, const DateCalendrier& date)
{
    const auto ligne = parametres_calendrier(calendrier);
    if (!ligne)
        return std::nullopt;
    const auto [jour, mois, annee] = date;
    if (calendrier == calendrier_bahai && annee >= 1 && annee + annee_gregorienne_ere_bahaie < 32767) {
        const int g = annee + annee_gregorienne_ere_bahaie;
        // 'Ala counts back from the next Naw-Rúz; the other months on from this one.
        return mois == 20 ? naw_ruz(g + 1) - 19 + jour - 1 : naw_ruz(g) + (mois - 1) * 19 + jour - 1;
    }
    // The internal year begins with month M; days and months count from 0 in it.
    const ParametresCalendrier& p = *ligne;
    const std::int64_t annee_interne = annee + p.Y - div_floor(p.N + p.M - 1 - mois, p.N);
    const std::int64_t mois_interne = mod_floor(mois - p.M, p.N);
    std::int64_t jj =
        div_floor(p.P * annee_interne + p.Q, p.R) + div_floor(p.S * mois_interne + p.T, p.U) + (jour - 1) - p.J;
    // Gregorian centuries: three leap days fewer every 400 years.
    if (calendrier == calendrier_gregorien)
        jj = jj - div_floor(3 * div_floor(annee_interne + 184, 100), 4) + 38;
    return static_cast<double>(jj);
}

namespace {

// The day, month and year of `jj` in a calendar, whatever their size; nothing when it has no row
// or `jj` is too far for the arithmetic.
struct DateEntiere {
    std::int64_t jour, mois, annee;
};

std::optional<DateEntiere> date_entiere(int calendrier, double jj)
{
    const auto ligne = parametres_calendrier(calendrier);
    if (!ligne || !std::isfinite(jj) || std::fabs(jj) >= jour_julien_maximal)
        return std::nullopt;
    // A Julian day with a fraction is an instant: it names the civil day that holds it, which runs
    // from the midnight before its whole day (n − 0.5) to the next. Carried through the floors
    // below, the fraction could reach a day the year does not have (29 February 2018).
    const auto jour = static_cast<std::int64_t>(std::floor(jj + 0.5));
    if (calendrier == calendrier_bahai && jour >= naw_ruz(annee_gregorienne_ere_bahaie + 1)) {
        const auto d = date_bahaie(static_cast<double>(jour));
        if (!d)
            return std::nullopt;
        return DateEntiere{(*d)[0], (*d)[1], (*d)[2]};
    }
    const ParametresCalendrier& p = *ligne;
    // The day counted from the calendar's internal origin, then its internal year, the day in
    // that year, its internal month and the day in that month.
    std::int64_t jour_interne = p.J + jour;
    if (calendrier == calendrier_gregorien) {
        // floor((jj + 68569) / 36524.25) taken exactly as floor(4 (jj + 68569) / 146097).
        const auto q = div_floor(4 * (jour + 68569), 146097);
        jour_interne += div_floor(3 * q, 4) - 38;
    }
    const std::int64_t x = p.R * jour_interne + p.V;
    const std::int64_t annee_interne = div_floor(x, p.P);
    const std::int64_t jour_annee = div_floor(x - annee_interne * p.P, p.R);
    const std::int64_t h = p.U * jour_annee + p.W;
    const std::int64_t mois_interne = div_floor(h, p.S);
    const std::int64_t jour_mois = div_floor(h - mois_interne * p.S, p.U);
    const std::int64_t mois = mod_floor(mois_interne + p.M - 1, p.N) + 1;
    return DateEntiere{jour_mois + 1, mois, annee_interne - p.Y + div_floor(p.N + p.M - 1 - mois, p.N)};
}

} // namespace

std::optional<DateCalendrier> date_calendrier(int calendrier, double jj)
{
    const auto d = date_entiere(calendrier, jj);
    if (!d || !tient_16(d->jour) || !tient_16(d->mois) || !tient_16(d->annee))
        return std::nullopt;
    return DateCalendrier{static_cast<std::int16_t>(d->jour), static_cast<std::int16_t>(d->mois),
                          static_cast<std::int16_t>(d->annee)};
}

bool jour_dans_les_limites(double jj)
{
    for (int c = 1; c <= 20; ++c)
        if (!date_calendrier(c, jj))
            return false;
    return true;
}

std::string nom_mois_calendrier(int calendrier, int mois)
{
    std::string nom;
    if (calendrier >= 1 && calendrier <= 20) {
        const Noms& noms = noms_mois_calendriers[static_cast<std::size_t>(calendrier - 1)];
        if (mois >= 1 && static_cast<std::size_t>(mois) <= noms.size())
            nom = noms[static_cast<std::size_t>(mois - 1)];
    }
    if (mois != 0 && mois == mois_epagomene(calendrier))
        nom += " (Mois Epagomène) ";
    return nom;
}

std::string nom_jour_jj(double jj)
{
    if (!std::isfinite(jj))
        return {};
    // Julian day 0 at noon was a Monday: jj + 1 counts from a Sunday. An instant takes the weekday
    // of the day that holds it, as the dates do.
    double k = std::fmod(std::floor(jj + 0.5) + 1, 7.0);
    if (k < 0)
        k += 7;
    return nom_jour_indice(static_cast<int>(k) + 1);
}

std::string ligne_resultat(int calendrier, const DateCalendrier& date)
{
    const std::string nom = nom_mois_calendrier(calendrier, date.mois);
    const std::string d = std::to_string(date.jour), m = std::to_string(date.mois), a = std::to_string(date.annee);
    if (nom.empty())
        return " :  " + d + "/" + m + "/" + a;
    return " :  " + d + " " + nom + " " + a + " (" + d + "/" + m + "/" + a + ")";
}

LigneCorrespondance ligne_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    const auto date = jour_pataphysique(jour, mois, annee);
    const std::string t = date ? texte_date_pataphysique(*date) : std::string();
    const ChampsFete f = champs_fete(date ? fete_pataphysique(*date) : std::string_view());

    // The weekday codes in the order of the weekday names, Sunday first.
    static constexpr std::array<std::string_view, 7> codes{"DI", "LU", "MA", "ME", "JE", "VE", "SA"};
    std::string jour_semaine(f.code_jour);
    const std::string code = majuscules(f.code_jour);
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (code == codes[k])
            jour_semaine = nom_jour_indice(static_cast<int>(k) + 1);

    LigneCorrespondance l;
    l.texte = " :  " + t + " ... " + std::string(f.nom) + " ... " + std::string(nom_classe_fete(f.classe)) + "  ("
        + jour_semaine + ")  ";
    l.fond = blanc;
    switch (teinte_fete(f.classe)) {
    case TeinteFete::rouges:
        l.couleur = rouge;
        break;
    case TeinteFete::vertes:
        l.couleur = Couleur{0, 128, 0};
        break;
    case TeinteFete::bleues:
        l.couleur = bleu;
        break;
    case TeinteFete::aucune:
        l.couleur = noir;
        break;
    }
    l.gras = fete_en_gras(f.classe);
    return l;
}

std::array<LigneCorrespondance, nombre_calendriers> correspondances(double jj, int choisi)
{
    std::array<LigneCorrespondance, nombre_calendriers> lignes;
    for (int c = 1; c <= 20; ++c) {
        auto& l = lignes[static_cast<std::size_t>(c - 1)];
        l.gras = c == choisi;
        const auto date = date_calendrier(c, jj);
        if (!date)
            continue;
        l.texte = ligne_resultat(c, *date);
        // The modern Muslim line reads the Julian-calendar day, the Pataphysical one the Gregorian day.
        if (c == calendrier_julien_romain)
            lignes[calendrier_musulman_moderne - 1].texte =
                " :  " + date_musulmane(date->jour, date->mois, date->annee);
        if (c == calendrier_gregorien)
            lignes[calendrier_pataphysique - 1] = ligne_pataphysique(date->jour, date->mois, date->annee);
    }
    return lignes;
}

} // namespace orbilune
