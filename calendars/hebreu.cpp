#include "calendars/hebreu.h"

#include "kernel/jour_julien.h"

#include <cmath>
#include <limits>

namespace orbilune {

namespace {

constexpr int aucun = std::numeric_limits<int>::min();

// Where a feast is counted from, and in which years it is listed.
enum class Origine { pessah, pessah_des_1953, pessah_1948_a_1952, jeune_tevet, hannouka };

struct RegleFeteJuive {
    std::string_view nom;
    Origine origine;
    int jours = 0;           // days after Pessah
    int si_vendredi = aucun; // replaces `jours` when that day is a Friday
    int si_samedi = aucun;   // replaces `jours` when that day is a Saturday
    int si_lundi = aucun;    // replaces `jours` when that day is a Monday, from 2004 on
};

// Israel moved Yom Haatzmaout off the Sabbath's eve and the Sabbath from its third year on (1950,
// 5 Iyar a Saturday, kept on Thursday 20 April); 1948 keeps Friday 14 May, the declaration itself.
constexpr int premiere_annee_regle_haatzmaout = 1950;

const RegleFeteJuive regles_fetes_juives[] = {
    {"Jeûne d'Esther", Origine::pessah, -31, aucun, -33},
    {"Pourim", Origine::pessah, -30},
    {"Shushan Pourim", Origine::pessah, -29},
    {"Pessah", Origine::pessah, 0},
    {"Yom Haatzmaout (indépendance)", Origine::pessah_des_1953, 20, 19, 18, 21},
    {"Yom Haatzmaout (indépendance)", Origine::pessah_1948_a_1952, 20, 19, 18},
    {"Lag ba Omer", Origine::pessah, 33},
    {"Shavou'ot ", Origine::pessah, 50},
    {"Jeûne de Tamouz", Origine::pessah, 91, aucun, 92},
    {"Tisha be Av (Jeûne d'Ab)", Origine::pessah, 112, aucun, 113},
    {"Rosh Hashana", Origine::pessah, 163},
    {"Jeûne de Gdalia", Origine::pessah, 165, aucun, 166},
    {"Yom Kippour", Origine::pessah, 172},
    {"Soukot", Origine::pessah, 177},
    {"Hoshaana Raba", Origine::pessah, 183},
    {"Shemini Atseret / Simhhat Torah", Origine::pessah, 184},
    {"Jeûne de Tevet", Origine::jeune_tevet},
    {"Hannouka", Origine::hannouka},
};

// Days from a feast of the Hebrew year back from the next Pessah, by the year's length;
// 0 for a length that no Hebrew year has (one Pessah Julian, the other Gregorian).
int recul_jeune_tevet(int longueur)
{
    if (longueur >= 353 && longueur <= 355)
        return 93;
    if (longueur >= 383 && longueur <= 385)
        return 123;
    return 0;
}

// 25 Kislev lies 14 days before 10 Tevet when Kislev has 29 days, 15 when it has 30.
int recul_hannouka(int longueur)
{
    const int tevet = recul_jeune_tevet(longueur);
    if (tevet == 0)
        return 0;
    return tevet + (longueur == 353 || longueur == 383 ? 14 : 15);
}

// The day `recul` days (by the Hebrew year's length) before the Pessah that ends each Hebrew year
// whose 25 Kislev or 10 Tevet can fall in the year: those of the year's Pessah and the next one.
std::vector<Jma> jours_avant_pessah(std::int16_t annee, int (*recul)(int))
{
    std::vector<Jma> r;
    for (int y = annee; y <= annee + 1; ++y) {
        const auto d1 = pessah(static_cast<std::int16_t>(y - 1));
        const auto d2 = pessah(static_cast<std::int16_t>(y));
        if (!d1 || !d2)
            continue;
        const int n = recul(static_cast<int>(std::llround(jour_julien_propre(*d2) - jour_julien_propre(*d1))));
        if (n == 0)
            continue;
        const Jma j = jour_propre_apres(*d2, -n);
        if (j.annee == annee)
            r.push_back(j);
    }
    return r;
}

} // namespace

// Gauss's Pessah formula: the day of March is the whole part of S plus 22 to 24 by the weekday w
// and the fraction of S. In the Gregorian calendar s counts the centuries' dropped leap days.
Jma jour_mois_pessah(std::int16_t annee)
{
    const std::int64_t y = annee;
    double s = std::floor((3 * std::floor(y / 100.0) - 5) / 4);
    if (y < 1583)
        s = 0;
    const std::int64_t a = (12 * y + 12) % 19;
    const std::int64_t b = y % 4;
    const double grand_s = -1.904412361576 + 1.554241796621 * a + 0.25 * b - 0.003177794022 * y + s;
    const double entier = std::floor(grand_s);
    const double f = grand_s - entier;
    const std::int64_t w = (static_cast<std::int64_t>(entier) + 3 * y + 5 * b + 2 - static_cast<std::int64_t>(s)) % 7;
    int k = 22;
    if (w == 2 || w == 4 || w == 6)
        k = 23;
    else if (w == 1 && a > 6 && f >= 0.63287037)
        k = 24;
    else if (w == 0 && a > 11 && f >= 0.897723765)
        k = 23;
    int jour = static_cast<int>(entier) + k;
    int mois = 3;
    // Carried into April, and past 30 April into May (far-future years).
    while (mois < 12 && jour > jours_dans_mois(mois, annee)) {
        jour -= jours_dans_mois(mois, annee);
        ++mois;
    }
    return {jour, mois, annee};
}

std::string date_pessah(std::int16_t annee)
{
    const Jma p = jour_mois_pessah(annee);
    return std::to_string(p.jour) + (p.mois < 10 ? "/0" : "/") + std::to_string(p.mois) + "/" + std::to_string(p.annee);
}

std::optional<DateCivile> pessah(std::int16_t annee)
{
    const Jma p = jour_mois_pessah(annee);
    return date_civile_verifiee(p.jour, p.mois, p.annee);
}

std::vector<Jma> dates_jeune_tevet(std::int16_t annee)
{
    return jours_avant_pessah(annee, recul_jeune_tevet);
}

std::vector<Jma> dates_hannouka(std::int16_t annee)
{
    return jours_avant_pessah(annee, recul_hannouka);
}

bool annee_embolismique(int annee_hebraique)
{
    switch (((annee_hebraique % 19) + 19) % 19) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 11:
    case 14:
    case 17:
        return true;
    default:
        return false;
    }
}

std::string type_annee_juive(int annee_hebraique, int longueur)
{
    std::string t = annee_embolismique(annee_hebraique) ? "Année Embolismique" : "Année Commune";
    switch (longueur) {
    case 353:
        return t + " (Commune Déficiente)";
    case 354:
        return t + " (Commune Régulière)";
    case 355:
        return t + " (Commune Complète)";
    case 383:
        return t + " (Embolismique Déficiente)";
    case 384:
        return t + " (Embolismique Régulière)";
    case 385:
        return t + " (Embolismique Complète)";
    default:
        return t;
    }
}

std::optional<DonneesAnneeJuive> donnees_annee_juive(std::int16_t annee)
{
    const auto precedente = static_cast<std::int16_t>(annee - 1);
    const auto p0 = pessah(precedente);
    const auto p1 = pessah(annee);
    if (!p0 || !p1)
        return std::nullopt;
    DonneesAnneeJuive d;
    d.annee_hebraique = annee + 3760;
    d.pessah_precedente = date_pessah(precedente);
    d.pessah = date_pessah(annee);
    d.jour_pessah = *p1;
    d.rosh_hashana = *p0 + 163;
    d.rosh_hashana_suivante = *p1 + 163;
    // Before 1583 a Pessah is a Julian date: the length counts the Julian 29 February of the
    // century years (100, 200, 300, 500...) and, for 1583, the ten days of the reform.
    d.longueur = static_cast<int>(std::llround(jour_julien_propre(*p1) - jour_julien_propre(*p0)));
    d.type = type_annee_juive(d.annee_hebraique, d.longueur);
    return d;
}

std::vector<FeteJuive> fetes_juives(std::int16_t annee)
{
    std::vector<FeteJuive> r;
    const auto p = pessah(annee);
    if (!p)
        return r;
    for (const auto& regle : regles_fetes_juives) {
        switch (regle.origine) {
        case Origine::jeune_tevet:
            for (const Jma& jour : dates_jeune_tevet(annee))
                r.push_back({jour, regle.nom, true});
            continue;
        case Origine::hannouka:
            for (const Jma& jour : dates_hannouka(annee))
                r.push_back({jour, regle.nom, true});
            continue;
        case Origine::pessah_des_1953:
            if (annee < 1953)
                continue;
            break;
        case Origine::pessah_1948_a_1952:
            if (annee < 1948 || annee > 1952)
                continue;
            break;
        case Origine::pessah:
            break;
        }
        // The weekday of the day itself, from its Julian day: before the reform, that of the Julian date.
        const int semaine = indice_jour(jour_julien_propre(*p) + regle.jours);
        int jours = regle.jours;
        const bool regle_semaine = regle.origine == Origine::pessah || annee >= premiere_annee_regle_haatzmaout;
        if (semaine == 6 && regle.si_vendredi != aucun && regle_semaine)
            jours = regle.si_vendredi;
        if (semaine == 7 && regle.si_samedi != aucun && regle_semaine)
            jours = regle.si_samedi;
        // Since 2004 Israel keeps the day before Yom Haatzmaout off a Sunday.
        if (semaine == 2 && regle.si_lundi != aucun && annee >= 2004)
            jours = regle.si_lundi;
        r.push_back({jour_propre_apres(*p, jours), regle.nom, regle.origine != Origine::pessah_1948_a_1952});
    }
    return r;
}

std::string ligne_fete_juive(const FeteJuive& fete)
{
    return format_date(fete.date, "dd/mm/yy") + ">" + std::string(fete.nom) + (fete.decoree ? " " : "");
}

} // namespace orbilune
