#include "fetes/jours_feries.h"

#include "kernel/paques.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace orbilune {

namespace {

constexpr Departement table_departements[] = {
    {"01", "Ain"},
    {"02", "Aisne"},
    {"03", "Allier"},
    {"04", "Alpes-de-Haute-Provence"},
    {"05", "Hautes-Alpes"},
    {"06", "Alpes-Maritimes"},
    {"07", "Ardèche"},
    {"08", "Ardennes"},
    {"09", "Ariège"},
    {"10", "Aube"},
    {"11", "Aude"},
    {"12", "Aveyron"},
    {"13", "Bouches-du-Rhône"},
    {"14", "Calvados"},
    {"15", "Cantal"},
    {"16", "Charente"},
    {"17", "Charente-Maritime"},
    {"18", "Cher"},
    {"19", "Corrèze"},
    {"2A", "Corse-du-Sud"},
    {"2B", "Haute-Corse"},
    {"21", "Côte-d'Or"},
    {"22", "Côtes-d'Armor"},
    {"23", "Creuse"},
    {"24", "Dordogne"},
    {"25", "Doubs"},
    {"26", "Drôme"},
    {"27", "Eure"},
    {"28", "Eure-et-Loir"},
    {"29", "Finistère"},
    {"30", "Gard"},
    {"31", "Haute-Garonne"},
    {"32", "Gers"},
    {"33", "Gironde"},
    {"34", "Hérault"},
    {"35", "Ille-et-Vilaine"},
    {"36", "Indre"},
    {"37", "Indre-et-Loire"},
    {"38", "Isère"},
    {"39", "Jura"},
    {"40", "Landes"},
    {"41", "Loir-et-Cher"},
    {"42", "Loire"},
    {"43", "Haute-Loire"},
    {"44", "Loire-Atlantique"},
    {"45", "Loiret"},
    {"46", "Lot"},
    {"47", "Lot-et-Garonne"},
    {"48", "Lozère"},
    {"49", "Maine-et-Loire"},
    {"50", "Manche"},
    {"51", "Marne"},
    {"52", "Haute-Marne"},
    {"53", "Mayenne"},
    {"54", "Meurthe-et-Moselle"},
    {"55", "Meuse"},
    {"56", "Morbihan"},
    {"57", "Moselle"},
    {"58", "Nièvre"},
    {"59", "Nord"},
    {"60", "Oise"},
    {"61", "Orne"},
    {"62", "Pas-de-Calais"},
    {"63", "Puy-de-Dôme"},
    {"64", "Pyrénées-Atlantiques"},
    {"65", "Hautes-Pyrénées"},
    {"66", "Pyrénées-Orientales"},
    {"67", "Bas-Rhin"},
    {"68", "Haut-Rhin"},
    {"69", "Rhône"},
    {"70", "Haute-Saône"},
    {"71", "Saône-et-Loire"},
    {"72", "Sarthe"},
    {"73", "Savoie"},
    {"74", "Haute-Savoie"},
    {"75", "Paris"},
    {"76", "Seine-Maritime"},
    {"77", "Seine-et-Marne"},
    {"78", "Yvelines"},
    {"79", "Deux-Sèvres"},
    {"80", "Somme"},
    {"81", "Tarn"},
    {"82", "Tarn-et-Garonne"},
    {"83", "Var"},
    {"84", "Vaucluse"},
    {"85", "Vendée"},
    {"86", "Vienne"},
    {"87", "Haute-Vienne"},
    {"88", "Vosges"},
    {"89", "Yonne"},
    {"90", "Territoire de Belfort"},
    {"91", "Essonne"},
    {"92", "Hauts-de-Seine"},
    {"93", "Seine-Saint-Denis"},
    {"94", "Val-de-Marne"},
    {"95", "Val-d'Oise"},
    {"971", "Guadeloupe"},
    {"972", "Martinique"},
    {"973", "Guyane"},
    {"974", "La Réunion"},
    {"975", "Saint-Pierre-et-Miquelon"},
    {"976", "Mayotte"},
    {"977", "Saint-Barthélemy"},
    {"978", "Saint-Martin"},
};

// Where a day off falls: a fixed day of a month, or a number of days after Easter.
enum class Placement { jour_fixe, paques };

inline constexpr int sans_fin = std::numeric_limits<int>::max();

struct RegleFerie {
    std::string_view nom;
    Placement placement;
    int jour; // the day of the month, or the days after Easter
    int mois;
    int premiere_annee;
    int derniere_annee;
    std::string_view departements; // the codes it holds in, spaced; empty for the whole country
};

constexpr std::string_view alsace_moselle = "57 67 68";

// Mainland France's list is today the code du travail's (article L3133-1); each line names the text
// that made the day off. Then the days that only some départements keep.
constexpr RegleFerie regles_feries[] = {
    // Avis du Conseil d'État of March 1810.
    {"Jour de l'an", Placement::jour_fixe, 1, 1, 1810, sans_fin, {}},
    // Loi du 8 mars 1886.
    {"Lundi de Pâques", Placement::paques, 1, 0, 1886, sans_fin, {}},
    // Loi du 30 avril 1947: 1 May a paid day off.
    {"Fête du travail", Placement::jour_fixe, 1, 5, 1947, sans_fin, {}},
    // Loi du 20 mars 1953; no longer a day off from 1960 (décret du 11 avril 1959), a day off
    // again from 1982 (loi du 2 octobre 1981).
    {"Armistice 1945", Placement::jour_fixe, 8, 5, 1953, 1959, {}},
    {"Armistice 1945", Placement::jour_fixe, 8, 5, 1982, sans_fin, {}},
    // Arrêté du 29 germinal an X (the Concordat): Ascension, Assumption, All Saints, Christmas.
    {"Ascension", Placement::paques, 39, 0, 1802, sans_fin, {}},
    // Loi du 8 mars 1886.
    {"Lundi de Pentecôte", Placement::paques, 50, 0, 1886, sans_fin, {}},
    // Loi du 6 juillet 1880.
    {"Fête nationale", Placement::jour_fixe, 14, 7, 1880, sans_fin, {}},
    // Arrêté du 29 germinal an X.
    {"Assomption", Placement::jour_fixe, 15, 8, 1802, sans_fin, {}},
    {"Toussaint", Placement::jour_fixe, 1, 11, 1802, sans_fin, {}},
    // Loi du 24 octobre 1922.
    {"Armistice 1918", Placement::jour_fixe, 11, 11, 1922, sans_fin, {}},
    // Arrêté du 29 germinal an X.
    {"Noël", Placement::jour_fixe, 25, 12, 1802, sans_fin, {}},

    // Alsace-Moselle, French again in 1919: the local law it kept (loi du 1er juin 1924, today
    // article L3134-13 of the code du travail) adds Good Friday and St Stephen's Day.
    {"Vendredi saint", Placement::paques, -2, 0, 1919, sans_fin, alsace_moselle},
    {"Saint-Étienne", Placement::jour_fixe, 26, 12, 1919, sans_fin, alsace_moselle},

    // The abolition of slavery: loi n° 83-550 du 30 juin 1983 and décret n° 83-1003 du 23 novembre
    // 1983, which sets each département's day, kept from 1984. Good Friday, widely kept in
    // Guadeloupe and Martinique, rests on no such text and is not listed.
    {"Abolition de l'esclavage", Placement::jour_fixe, 27, 5, 1984, sans_fin, "971"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 22, 5, 1984, sans_fin, "972"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 10, 6, 1984, sans_fin, "973"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 20, 12, 1984, sans_fin, "974"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 27, 4, 1984, sans_fin, "976"},
    // Décret n° 2012-553 du 23 avril 2012 for Saint-Barthélemy and Saint-Martin; Saint-Martin's day
    // moved to 28 May from 2018 by a decree of 2017.
    {"Abolition de l'esclavage", Placement::jour_fixe, 9, 10, 2012, sans_fin, "977"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 27, 5, 2012, 2017, "978"},
    {"Abolition de l'esclavage", Placement::jour_fixe, 28, 5, 2018, sans_fin, "978"},
};

// True when `code` is one of the spaced codes of `liste`.
bool dans_liste(std::string_view liste, std::string_view code)
{
    while (!liste.empty()) {
        const auto espace = liste.find(' ');
        if (liste.substr(0, espace) == code)
            return true;
        if (espace == std::string_view::npos)
            break;
        liste.remove_prefix(espace + 1);
    }
    return false;
}

std::optional<Jma> date_ferie(const RegleFerie& r, int annee)
{
    if (r.placement == Placement::jour_fixe)
        return Jma{r.jour, r.mois, annee};
    const auto paques = date_comput(annee);
    if (!paques)
        return std::nullopt;
    return jma(date_civile(paques->jour, paques->mois, annee) + r.jour);
}

} // namespace

std::span<const Departement> departements()
{
    return table_departements;
}

std::optional<Departement> departement(std::string_view code)
{
    std::string majuscules(code);
    for (char& c : majuscules)
        if (c == 'a' || c == 'b')
            c = static_cast<char>(c - 'a' + 'A');
    for (const Departement& d : table_departements)
        if (d.code == majuscules)
            return d;
    return std::nullopt;
}

std::vector<JourFerie> jours_feries(int annee, std::string_view code_departement)
{
    std::vector<JourFerie> feries;
    for (const RegleFerie& r : regles_feries) {
        const bool regional = !r.departements.empty();
        if (annee < r.premiere_annee || annee > r.derniere_annee
            || (regional && !dans_liste(r.departements, code_departement)))
            continue;
        if (const auto d = date_ferie(r, annee))
            feries.push_back({*d, r.nom, regional});
    }
    std::stable_sort(feries.begin(), feries.end(), [](const JourFerie& a, const JourFerie& b) {
        return a.date.mois != b.date.mois ? a.date.mois < b.date.mois : a.date.jour < b.date.jour;
    });
    return feries;
}

bool est_ferie(const std::vector<JourFerie>& feries, const Jma& jour)
{
    return std::any_of(feries.begin(), feries.end(), [&jour](const JourFerie& f) { return f.date == jour; });
}

} // namespace orbilune
