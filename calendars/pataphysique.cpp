/*
 * Converts Gregorian dates to the Pataphysical calendar and reads its feast table.
 * jour_pataphysique places a date by means of the two lookup tables in the header, with one carry
 * into the next month. The text and feast functions then take the resulting DatePataphysique. The
 * feast-entry helpers split an entry into class, weekday code and name, and map a class to a
 * caption, a colour family and a weight.
 */
#include "calendars/pataphysique.h"

#include "kernel/date_civile.h"
#include "kernel/majuscules.h"

namespace orbilune {

// Index 0 is empty, so a month number indexes its name directly and any out-of-range month can
// fall back to an empty name.
const std::array<std::string_view, 14> noms_mois_pataphysiques{
    "",       "Absolu",   "Haha",    "As",     "Sable",     "Décervelage", "Gueules",
    "Pédale", "Clinamen", "Palotin", "Merdre", "Gidouille", "Tatane",      "Phalle",
};

std::optional<DatePataphysique> jour_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    if (mois < 1 || mois > 12)
        return std::nullopt;
    // The year turns on 8 September.
    const int an = (mois < 9 || (mois == 9 && jour < 8)) ? annee - 1873 : annee - 1872;
    // Traced on 1 January: n = 4 and k = 5 give 4 Décervelage. On 13 July, n = 17 + 13 − 1 = 29
    // and k = 11 give 29 Gidouille, while 14 July gives 30, which carries to 1 Tatane.
    int n = premier_jour_mois[static_cast<std::size_t>(mois)] + jour - 1;
    int k = mois_du_premier[static_cast<std::size_t>(mois)];
    // Gidouille always has its 29th (13 July), Gueules only when February has its 29th.
    const int longueur = (k == 11 || (k == 6 && annee_bissextile(annee))) ? 29 : 28;
    // The length is that of the month k reached before the carry. On 8 September, n = 29 is over
    // Phalle's 28, which gives 1 and month 14.
    if (n > longueur) {
        n -= longueur;
        ++k;
    }
    if (k > 13)
        k = 1;
    return DatePataphysique{n, k, an};
}

std::string texte_date_pataphysique(const DatePataphysique& date)
{
    std::string r = std::to_string(date.jour);
    r += ' ';
    // A month outside 1..13 prints with the empty name at index 0.
    r += noms_mois_pataphysiques[static_cast<std::size_t>(date.mois >= 1 && date.mois <= 13 ? date.mois : 0)];
    r += ' ';
    r += std::to_string(date.annee);
    return r;
}

std::string date_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    const auto d = jour_pataphysique(jour, mois, annee);
    return d ? texte_date_pataphysique(*d) : std::string();
}

std::string_view fete_pataphysique(const DatePataphysique& date)
{
    if (date.jour < 1 || date.jour > 29 || date.mois < 1 || date.mois > 13)
        return {};
    // Each month holds 29 entries in turn: 1 Absolu reads index 0 and 29 Phalle reads index 376,
    // the last of the 377.
    return fetes_pataphysiques[static_cast<std::size_t>(29 * (date.mois - 1) + date.jour - 1)];
}

std::string_view fete_pataphysique(std::string_view mois, std::int16_t jour)
{
    if (jour < 1 || jour > 29)
        return {};
    // Built once, on the first call, as upper-case month names, so a lookup compares upper-case
    // with upper-case and accepts any case.
    static const auto noms_majuscules = [] {
        std::array<std::string, 14> t;
        for (std::size_t k = 1; k <= 13; ++k)
            t[k] = majuscules(noms_mois_pataphysiques[k]);
        return t;
    }();
    const std::string cherche = majuscules(mois);
    for (std::size_t k = 1; k <= 13; ++k) {
        if (noms_majuscules[k] == cherche)
            return fetes_pataphysiques[29 * (k - 1) + static_cast<std::size_t>(jour - 1)];
    }
    return {};
}

std::string_view nom_classe_fete(std::string_view classe)
{
    if (classe == "SPp")
        return "Fête Suprême Première première";
    if (classe == "SPs")
        return " Fête Suprême Première seconde";
    if (classe == "SS")
        return "  Fête Suprême Seconde";
    if (classe == "ST")
        return "  Fête Suprême Tierce";
    if (classe == "SQ")
        return "  Fête Suprême Quarte";
    if (classe == "V")
        return "  Vacuation";
    return {};
}

ChampsFete champs_fete(std::string_view entree)
{
    ChampsFete c;
    // Without a backslash, the whole entry is the class and the other fields stay empty.
    const auto b1 = entree.find('\\');
    c.classe = entree.substr(0, b1);
    if (b1 == std::string_view::npos)
        return c;
    // The two characters after the first backslash, wherever the second backslash falls.
    c.code_jour = entree.substr(b1 + 1, 2);
    const auto b2 = entree.find('\\', b1 + 1);
    const auto b3 = b2 == std::string_view::npos ? b2 : entree.find('\\', b2 + 1);
    // The name starts after the third backslash and keeps any later backslashes; without a third
    // one it stays empty.
    if (b3 != std::string_view::npos)
        c.nom = entree.substr(b3 + 1);
    return c;
}

TeinteFete teinte_fete(std::string_view classe)
{
    // Class matching is exact and case-sensitive; an unknown class gives aucune.
    if (classe == "SPp" || classe == "SPs")
        return TeinteFete::rouges;
    if (classe == "SS" || classe == "ST")
        return TeinteFete::vertes;
    if (classe == "SQ" || classe == "V")
        return TeinteFete::bleues;
    return TeinteFete::aucune;
}

bool fete_en_gras(std::string_view classe)
{
    return classe == "SPp" || classe == "SS" || classe == "SQ";
}

} // namespace orbilune
