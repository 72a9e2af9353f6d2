#include "fetes/fetes_annee.h"

#include "astro/soleil.h"
#include "calendars/hebreu.h"
#include "calendars/islam.h"
#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "kernel/textes.h"
#include "fetes/jours_feries.h"
#include "fetes/orthodoxe.h"
#include "kernel/tri_francais.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orbilune {

std::string_view etiquette_famille(FamilleFete famille)
{
    static constexpr std::array<std::string_view, 5> etiquettes{"", " (Catho)", " (Ortho)", " (Juif)", " (Musul)"};
    return etiquettes[static_cast<std::size_t>(famille)];
}

namespace {

// Where a French or Catholic feast falls in a year: a fixed day, a day counted from Easter, one
// of the Sundays and Thursday computed once a year, or one of the four seasons.
enum class Regle {
    jour_fixe,    // `jour` of `mois`
    paques,       // `jour` days after Easter
    meres,        // the last Sunday of May, a week later when it is Pentecost
    peres,        // the third Sunday of June
    heure_ete,    // France's change to summer time
    heure_hiver,  // France's change back to winter time
    beaujolais,   // 15 November, the third Thursday of November from 1985
    avent,        // the Sunday between 27 November and 3 December
    epiphanie,    // the Sunday between 2 and 8 January
    jeanne_d_arc, // the second Sunday of May
    saison,       // season `jour` (0 spring equinox .. 3 winter solstice)
};

inline constexpr int sans_fin = std::numeric_limits<int>::max();

struct RegleFete {
    std::string_view nom;
    FamilleFete famille;
    int premiere_annee; // listed from this year
    int derniere_annee; // to this one
    Regle regle;
    int jour = 0;
    int mois = 0;
    std::string_view fin{};
};

constexpr FamilleFete catho = FamilleFete::catho;
constexpr FamilleFete jf = FamilleFete::jf;
constexpr int toujours = premiere_annee_liste_fetes;
// The fixed Catholic feasts follow Nicaea, where Easter was fixed.
constexpr int apres_nicee = premiere_annee_paques + 1;
// France's first summer time.
constexpr int premiere_annee_changements_heure = 1916;

// Joan of Arc was canonised, and her national feast created, in 1920.
constexpr int premiere_annee_jeanne_d_arc = 1920;

// The Catholic feasts, then the French holidays and events, in the list's order of computation.
constexpr RegleFete regles_fetes[] = {
    {"Mardi Gras", catho, toujours, sans_fin, Regle::paques, -47, 0, " "},
    {"Cendres", catho, toujours, sans_fin, Regle::paques, -46, 0, " "},
    {"Carême", catho, toujours, sans_fin, Regle::paques, -42, 0, " "},
    {"Rameaux", catho, toujours, sans_fin, Regle::paques, -7, 0, " "},
    {"Pâques", catho, toujours, sans_fin, Regle::paques, 0, 0, " "},
    {"Lundi de Pâques", catho, toujours, sans_fin, Regle::paques, 1, 0, " "},
    {"Ascension", catho, toujours, sans_fin, Regle::paques, 39, 0, " "},
    {"Pentecôte", catho, toujours, sans_fin, Regle::paques, 49, 0, " "},
    {"Lundi de Pentecôte", catho, toujours, sans_fin, Regle::paques, 50, 0, " "},
    {"Trinité", catho, toujours, sans_fin, Regle::paques, 56, 0, " "},
    {"Fête-Dieu", catho, toujours, sans_fin, Regle::paques, 63, 0, " "},
    {"Sacré Coeur", catho, toujours, sans_fin, Regle::paques, 68, 0, " "},
    {"Premier dimanche d'Avent", catho, 1584, sans_fin, Regle::avent},
    {"Epiphanie", catho, apres_nicee, sans_fin, Regle::epiphanie, 0, 0, " "},
    {"Fête de Jeanne d'Arc", catho, premiere_annee_jeanne_d_arc, sans_fin, Regle::jeanne_d_arc},
    {"Saint Pierre et Paul", catho, apres_nicee, sans_fin, Regle::jour_fixe, 29, 6},
    {"Assomption", catho, apres_nicee, sans_fin, Regle::jour_fixe, 15, 8},
    {"Toussaint", catho, apres_nicee, sans_fin, Regle::jour_fixe, 1, 11},
    {"Annonciation", catho, apres_nicee, sans_fin, Regle::jour_fixe, 25, 3},
    {"Chandeleur", catho, apres_nicee, sans_fin, Regle::jour_fixe, 2, 2},

    {"Fête des Mères", jf, 1940, sans_fin, Regle::meres, 0, 0, " "},
    {"Fête des Pères", jf, 1952, sans_fin, Regle::peres, 0, 0, " "},
    {"Heure d'été", jf, premiere_annee_changements_heure, sans_fin, Regle::heure_ete, 0, 0, " "},
    {"Heure d'hiver", jf, premiere_annee_changements_heure, sans_fin, Regle::heure_hiver, 0, 0, " "},
    {"Beaujolais nouveau", jf, 1971, sans_fin, Regle::beaujolais},
    {"Jour de l'an", jf, toujours, sans_fin, Regle::jour_fixe, 1, 1, " "},
    {"Fête du travail", jf, 1947, sans_fin, Regle::jour_fixe, 1, 5},
    {"Armistice 1945", jf, 1951, sans_fin, Regle::jour_fixe, 8, 5, "  "},
    {"Fête nationale", jf, 1790, sans_fin, Regle::jour_fixe, 14, 7, " "},
    {"Armistice 1918", jf, 1922, sans_fin, Regle::jour_fixe, 11, 11, "  "},
    {"Noël", jf, 376, sans_fin, Regle::jour_fixe, 25, 12, " "},
    {"Equinoxe de printemps", jf, toujours, sans_fin, Regle::saison, 0, 0, " "},
    {"Solstice d'été", jf, toujours, sans_fin, Regle::saison, 1, 0, " "},
    {"Equinoxe d'automne", jf, toujours, sans_fin, Regle::saison, 2, 0, " "},
    {"Solstice d'hiver", jf, toujours, sans_fin, Regle::saison, 3, 0, " "},
};

// France's clock changes from 1916 to 1995, as the time-zone database records them for Europe/Paris
// (`zdump -v Europe/Paris`), each on the day its instant falls on the earlier of the two clocks:
// yearly changes from 1916, two moves forward in 1940 (the second to German time), summer time
// kept to November 1942, the changes of the war, one time from 1946 to 1975, then September
// changes. From 1996 the rule is today's.
struct ChangementHeure {
    int annee, mois, jour;
    bool ete; // to summer time
};

constexpr ChangementHeure changements_heure[] = {
    {1916, 6, 14, true},  {1916, 10, 1, false},  {1917, 3, 24, true},   {1917, 10, 7, false}, {1918, 3, 9, true},
    {1918, 10, 6, false}, {1919, 3, 1, true},    {1919, 10, 5, false},  {1920, 2, 14, true},  {1920, 10, 23, false},
    {1921, 3, 14, true},  {1921, 10, 25, false}, {1922, 3, 25, true},   {1922, 10, 7, false}, {1923, 5, 26, true},
    {1923, 10, 6, false}, {1924, 3, 29, true},   {1924, 10, 4, false},  {1925, 4, 4, true},   {1925, 10, 3, false},
    {1926, 4, 17, true},  {1926, 10, 2, false},  {1927, 4, 9, true},    {1927, 10, 1, false}, {1928, 4, 14, true},
    {1928, 10, 6, false}, {1929, 4, 20, true},   {1929, 10, 5, false},  {1930, 4, 12, true},  {1930, 10, 4, false},
    {1931, 4, 18, true},  {1931, 10, 3, false},  {1932, 4, 2, true},    {1932, 10, 1, false}, {1933, 3, 25, true},
    {1933, 10, 7, false}, {1934, 4, 7, true},    {1934, 10, 6, false},  {1935, 3, 30, true},  {1935, 10, 5, false},
    {1936, 4, 18, true},  {1936, 10, 3, false},  {1937, 4, 3, true},    {1937, 10, 2, false}, {1938, 3, 26, true},
    {1938, 10, 1, false}, {1939, 4, 15, true},   {1939, 11, 18, false}, {1940, 2, 25, true},  {1940, 6, 14, true},
    {1942, 11, 2, false}, {1943, 3, 29, true},   {1943, 10, 4, false},  {1944, 4, 3, true},   {1944, 10, 8, false},
    {1945, 4, 2, true},   {1945, 9, 16, false},  {1976, 3, 28, true},   {1976, 9, 26, false}, {1977, 4, 3, true},
    {1977, 9, 25, false}, {1978, 4, 2, true},    {1978, 10, 1, false},  {1979, 4, 1, true},   {1979, 9, 30, false},
    {1980, 4, 6, true},   {1980, 9, 28, false},  {1981, 3, 29, true},   {1981, 9, 27, false}, {1982, 3, 28, true},
    {1982, 9, 26, false}, {1983, 3, 27, true},   {1983, 9, 25, false},  {1984, 3, 25, true},  {1984, 9, 30, false},
    {1985, 3, 31, true},  {1985, 9, 29, false},  {1986, 3, 30, true},   {1986, 9, 28, false}, {1987, 3, 29, true},
    {1987, 9, 27, false}, {1988, 3, 27, true},   {1988, 9, 25, false},  {1989, 3, 26, true},  {1989, 9, 24, false},
    {1990, 3, 25, true},  {1990, 9, 30, false},  {1991, 3, 31, true},   {1991, 9, 29, false}, {1992, 3, 29, true},
    {1992, 9, 27, false}, {1993, 3, 28, true},   {1993, 9, 26, false},  {1994, 3, 27, true},  {1994, 9, 25, false},
    {1995, 3, 26, true},  {1995, 9, 24, false},
};

constexpr int derniere_annee_changements_heure = 1995;

// The year's changes to summer (`ete`) or winter time from the table: none, one, or two (1940).
std::vector<DateCivile> changements_heure_annee(int annee, bool ete)
{
    std::vector<DateCivile> r;
    for (const ChangementHeure& c : changements_heure)
        if (c.annee == annee && c.ete == ete)
            r.push_back(date_civile(c.jour, c.mois, c.annee));
    return r;
}

// Beaujolais nouveau was fixed on 15 November until 1984.
constexpr int premiere_annee_beaujolais_jeudi = 1985;

std::optional<DateCivile> plus(std::optional<DateCivile> d, int jours)
{
    if (!d)
        return std::nullopt;
    return *d + jours;
}

// The days of a year that the rules count from, computed once.
struct JoursAnnee {
    std::optional<DateCivile> paques;
    SaisonsAnnee saisons{};
    std::optional<DateCivile> meres, peres, beaujolais, avent, epiphanie, jeanne_d_arc;
    std::vector<DateCivile> heure_ete, heure_hiver;
};

JoursAnnee jours_annee(int annee, std::optional<DateCivile> paques, const SaisonsAnnee& saisons)
{
    JoursAnnee j;
    j.paques = paques;
    j.saisons = saisons;
    const auto y = static_cast<std::int16_t>(annee);
    // The last weekday of a month from its last day: weekday 1 is Sunday, or Thursday with premier = 5.
    auto semaine = [](DateCivile d, int premier = 1) { return jour_semaine_civil(d, premier); };
    if (const auto mai31 = date_civile_verifiee(31, 5, annee)) {
        j.meres = *mai31 - semaine(*mai31) + 1;
        if (paques && *j.meres == *paques + 49)
            *j.meres += 7;
        j.peres = *mai31 - semaine(*mai31) + 22;
    }
    const bool table_heure = annee <= derniere_annee_changements_heure;
    if (table_heure) {
        j.heure_ete = changements_heure_annee(annee, true);
        j.heure_hiver = changements_heure_annee(annee, false);
    } else if (const auto mars31 = date_civile_verifiee(31, 3, annee))
        j.heure_ete = {*mars31 - semaine(*mars31) + 1};
    if (const auto oct31 = date_civile_verifiee(31, 10, annee)) {
        if (!table_heure)
            j.heure_hiver = {*oct31 - semaine(*oct31) + 1};
        j.beaujolais =
            annee < premiere_annee_beaujolais_jeudi ? date_civile(15, 11, annee) : *oct31 - semaine(*oct31, 5) + 22;
    }
    j.jeanne_d_arc = plus(date_civile_verifiee(30, 4, annee), 15 - jour_semaine(30, 4, y));
    j.avent = plus(date_civile_verifiee(26, 11, annee), 8 - jour_semaine(26, 11, y));
    j.epiphanie = date_civile_verifiee(9 - jour_semaine(1, 1, y), 1, annee);
    return j;
}

std::optional<Jma> jour_de(std::optional<DateCivile> d)
{
    if (!d)
        return std::nullopt;
    return jma(*d);
}

std::optional<Jma> date_regle(const RegleFete& r, int annee, const JoursAnnee& j)
{
    switch (r.regle) {
    case Regle::jour_fixe:
        return jour_de(date_civile_verifiee(r.jour, r.mois, annee));
    case Regle::paques:
        // Counted in Julian days: before the reform the Julian 29 February counts and is kept.
        return j.paques ? std::optional(jour_propre_apres(*j.paques, r.jour)) : std::nullopt;
    case Regle::meres:
        return jour_de(j.meres);
    case Regle::peres:
        return jour_de(j.peres);
    case Regle::heure_ete:
    case Regle::heure_hiver:
        break; // several a year: dates_regle
    case Regle::beaujolais:
        return jour_de(j.beaujolais);
    case Regle::avent:
        return jour_de(j.avent);
    case Regle::epiphanie:
        return jour_de(j.epiphanie);
    case Regle::jeanne_d_arc:
        return jour_de(j.jeanne_d_arc);
    case Regle::saison:
        return jour_de(j.saisons[static_cast<std::size_t>(r.jour)]);
    }
    return std::nullopt;
}

// Every day of a year on which a rule falls: the clock changes may come twice a year.
std::vector<Jma> dates_regle(const RegleFete& r, int annee, const JoursAnnee& j)
{
    if (r.regle == Regle::heure_ete || r.regle == Regle::heure_hiver) {
        std::vector<Jma> jours;
        for (DateCivile d : r.regle == Regle::heure_ete ? j.heure_ete : j.heure_hiver)
            jours.push_back(jma(d));
        return jours;
    }
    if (const auto d = date_regle(r, annee, j))
        return {*d};
    return {};
}

bool famille_cochee(FamilleFete f, const FamillesFetes& familles)
{
    switch (f) {
    case FamilleFete::jf:
        return familles.jf;
    case FamilleFete::catho:
        return familles.catho;
    case FamilleFete::ortho:
        return familles.ortho;
    case FamilleFete::juif:
        return familles.juif;
    case FamilleFete::islam:
        return familles.islam;
    }
    return false;
}

// The feast's text after "   =  ": its name, its tag and its last spaces.
std::string texte_fete(const Fete& f)
{
    std::string t(f.nom);
    if (f.etiquetee)
        t += etiquette_famille(f.famille);
    t += f.fin;
    return t;
}

// The text of a day's feasts after "   =  ", joined as List2b joins them.
std::string texte_journee(const JourneeFetes& j)
{
    std::string t;
    for (std::size_t i = 0; i < j.fetes.size(); ++i)
        t += (i == 0 ? "" : " +   ") + texte_fete(j.fetes[i]);
    return t;
}

const Jma& jour_mois(const Fete& f)
{
    return f.date;
}

void trie_fetes(std::vector<Fete>& fetes)
{
    struct Cle {
        int jour; // month × 100 + day, as the line's key " mm dd" sorts
        CleFrancaise texte;
    };
    std::vector<std::pair<Cle, Fete>> cles;
    cles.reserve(fetes.size());
    for (const Fete& f : fetes) {
        const Jma d = jour_mois(f);
        cles.push_back({{d.mois * 100 + d.jour, cle_francaise(texte_fete(f))}, f});
    }
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) {
        if (a.first.jour != b.first.jour)
            return a.first.jour < b.first.jour;
        return a.first.texte.compare(b.first.texte) < 0;
    });
    for (std::size_t i = 0; i < fetes.size(); ++i)
        fetes[i] = cles[i].second;
}

} // namespace

SaisonsAnnee saisons_annee(int annee, const DecalageHorloge& horloge)
{
    const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(annee), horloge);
    return {s.equinoxe_printemps, s.solstice_ete, s.equinoxe_automne, s.solstice_hiver};
}

void fetes_musulmanes(int hegire, int annee, std::vector<Fete>& fetes)
{
    for (const auto& f : fetes_musulmanes_datees(static_cast<std::int16_t>(hegire)))
        if (f.date.annee == annee)
            fetes.push_back({f.date, f.fete->nom_liste_annee, FamilleFete::islam});
}

std::vector<Fete> fetes_annee(int annee, std::optional<DateCivile> paques, const SaisonsAnnee& saisons,
                              const FamillesFetes& familles, std::string_view departement)
{
    std::vector<Fete> fetes;
    if (annee < premiere_annee_liste_fetes)
        return fetes;
    const JoursAnnee jours = jours_annee(annee, paques, saisons);
    for (const RegleFete& r : regles_fetes) {
        if (!famille_cochee(r.famille, familles) || annee < r.premiere_annee || annee > r.derniere_annee)
            continue;
        for (const Jma& d : dates_regle(r, annee, jours))
            fetes.push_back({d, r.nom, r.famille, true, r.fin});
    }
    if (familles.jf && !departement.empty())
        for (const JourFerie& f : jours_feries(annee, departement))
            if (f.regional)
                fetes.push_back({f.date, f.nom, FamilleFete::jf, true, " "});

    if (familles.juif && annee >= premiere_annee_fetes_juives)
        for (const FeteJuive& f : fetes_juives(static_cast<std::int16_t>(annee)))
            fetes.push_back({f.date, f.nom, FamilleFete::juif, f.decoree});

    // The Orthodox movable feasts in the calendar of the list: Gregorian from 1583 (the year's
    // feasts all lie after the reform), Julian before.
    if (familles.ortho)
        for (const FeteOrthodoxe& f :
             fetes_orthodoxes(annee, annee > 1582 ? Calendrier::gregorien : Calendrier::julien))
            fetes.push_back({f.date, f.nom, FamilleFete::ortho});

    if (familles.islam) {
        // An Islamic year is eleven days shorter: up to three of them touch the civil year. The
        // year running on 1 January is estimated from the mean Islamic year (10631 / 30 days) after
        // 1 Mouharram 1, so one year on either side is tried too; a feast falling twice in the
        // civil year is listed twice. The years of the Hegira only, from 1.
        const double jour_an = jour_julien(static_cast<std::int16_t>(annee), 1, 1) + 0.5;
        const int y = static_cast<int>(std::floor((jour_an - 1948440) / (10631.0 / 30))) + 1;
        for (int k = std::max(1, y - 1); k <= y + 3; ++k)
            fetes_musulmanes(k, annee, fetes);
    }

    trie_fetes(fetes);
    return fetes;
}

std::vector<JourneeFetes> regroupe_fetes(const std::vector<Fete>& fetes)
{
    std::vector<JourneeFetes> r;
    for (const Fete& f : fetes) {
        const Jma d = jour_mois(f);
        if (r.empty() || r.back().mois != d.mois || r.back().jour != d.jour || r.back().fetes.size() == 4)
            r.push_back({d.mois, d.jour, {}});
        r.back().fetes.push_back(f);
    }
    return r;
}

std::string ligne_fete(const Fete& fete)
{
    return format_date(Jma{fete.date.jour, fete.date.mois, 0}, " mm dd") + "   =  " + texte_fete(fete);
}

std::string ligne_regroupee(const JourneeFetes& j)
{
    return format_date(Jma{j.jour, j.mois, 0}, " mm dd") + "   =  " + texte_journee(j);
}

std::string ligne_affichee(int annee, const JourneeFetes& j)
{
    const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(j.mois), j.jour);
    return nom_jour(jd) + " " + std::to_string(j.jour) + " " + nom_mois(j.mois) + " =  " + texte_journee(j);
}

std::string texte_case_fetes(const JourneeFetes& j)
{
    return " " + std::string(sans_espaces_a_droite(texte_journee(j)));
}

ListesFetes listes_fetes(int annee, const std::vector<Fete>& fetes)
{
    ListesFetes l;
    l.lignes_brutes.reserve(fetes.size());
    for (const Fete& f : fetes)
        l.lignes_brutes.push_back(ligne_fete(f));
    for (const JourneeFetes& j : regroupe_fetes(fetes)) {
        l.lignes_regroupees.push_back(ligne_regroupee(j));
        l.lignes_affichees.push_back(ligne_affichee(annee, j));
    }
    return l;
}

ListesFetes liste_fetes(int annee, std::optional<DateCivile> paques, const SaisonsAnnee& saisons,
                        const FamillesFetes& familles)
{
    return listes_fetes(annee, fetes_annee(annee, paques, saisons, familles));
}

std::string titre_fetes_annee(int annee)
{
    return "Fêtes de l'année " + std::to_string(annee);
}

} // namespace orbilune
