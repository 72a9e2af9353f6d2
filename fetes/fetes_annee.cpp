#include "fetes/fetes_annee.h"

#include "astro/soleil.h"
#include "calendars/hebreu.h"
#include "calendars/islam.h"
#include "kernel/proc.h"
#include "fetes/orthodoxe.h"
#include "kernel/tri_francais.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace orbilune {

namespace {

struct FeteMobile {
    int decalage;
    const char* libelle;
};

// Catholic feasts at their distance from Easter.
constexpr FeteMobile fetes_mobiles[] = {
    {-47, "   =  Mardi Gras (Catho) "},      {-46, "   =  Cendres (Catho) "},
    {-42, "   =  Carême (Catho) "},          {-7, "   =  Rameaux (Catho) "},
    {0, "   =  Pâques (Catho) "},            {1, "   =  Lundi de Pâques (Catho) "},
    {39, "   =  Ascension (Catho) "},        {49, "   =  Pentecôte (Catho) "},
    {50, "   =  Lundi de Pentecôte (Catho) "}, {56, "   =  Trinité (Catho) "},
    {63, "   =  Fête-Dieu (Catho) "},        {68, "   =  Sacré Coeur (Catho) "},
};

std::optional<DateCivile> date_texte(int jour, int mois, int annee)
{
    return normalise_date(std::to_string(jour) + "/" + std::to_string(mois) + "/" + std::to_string(annee));
}

int semaine(DateCivile d, int premier = 1)
{
    return jour_semaine_civil(d, premier);
}

class Liste {
public:
    explicit Liste(std::vector<std::string>& l) : lignes_(l) {}

    void ajoute(std::optional<DateCivile> d, const char* libelle)
    {
        if (d && *d != 0)
            lignes_.push_back(format_date(*d, " mm dd") + libelle);
    }
    void ajoute_si(bool condition, std::optional<DateCivile> d, const char* libelle)
    {
        if (condition)
            ajoute(d, libelle);
    }

private:
    std::vector<std::string>& lignes_;
};

std::optional<DateCivile> plus(std::optional<DateCivile> d, int jours)
{
    if (!d)
        return std::nullopt;
    return *d + jours;
}

std::string sans_espaces(const std::string& s)
{
    const auto d = s.find_first_not_of(' ');
    if (d == std::string::npos)
        return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

std::string cle(const std::vector<std::string>& l, std::size_t i)
{
    return i < l.size() ? sans_espaces(l[i].substr(0, 6)) : std::string();
}

std::string suite(const std::string& ligne)
{
    return ligne.size() > 10 ? ligne.substr(10) : std::string();
}

} // namespace

SaisonsAnnee saisons_annee(int annee)
{
    const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(annee));
    return {s.equinoxe_printemps, s.solstice_ete, s.equinoxe_automne, s.solstice_hiver};
}

void trie_fetes(std::vector<std::string>& lignes)
{
    std::vector<std::pair<CleFrancaise, std::string>> cles;
    cles.reserve(lignes.size());
    for (auto& l : lignes)
        cles.emplace_back(cle_francaise(l), std::move(l));
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (std::size_t i = 0; i < lignes.size(); ++i)
        lignes[i] = std::move(cles[i].second);
}

void fetes_musulmanes(int hegire, int annee, std::vector<std::string>& lignes)
{
    for (const auto& f : fetes_musulmanes_datees(static_cast<std::int16_t>(hegire)))
        if (f.civile && jma(*f.civile).annee == annee)
            lignes.push_back(format_date(*f.civile, " mm dd") + "   =  " + std::string(f.fete->nom_liste_annee) +
                             " (Musul)");
}

std::vector<std::string> liste_fetes_brutes(int annee, DateCivile festara, const SaisonsAnnee& saisons,
                                            const FamillesFetes& familles)
{
    std::vector<std::string> lignes;
    if (annee < 32)
        return lignes;
    Liste l(lignes);
    const auto y = static_cast<std::int16_t>(annee);

    const auto mai31 = date_texte(31, 5, annee);
    const auto mars31 = date_texte(31, 3, annee);
    const auto oct31 = date_texte(31, 10, annee);
    std::optional<DateCivile> m, p, e, h, b;
    if (mai31) {
        m = *mai31 - semaine(*mai31) + 1;
        if (festara != 0 && *m == festara + 49)
            *m += 7;
        p = *mai31 - semaine(*mai31) + 22;
    }
    if (mars31)
        e = *mars31 - semaine(*mars31) + 1;
    if (oct31) {
        h = *oct31 - semaine(*oct31) + 1;
        b = *oct31 - semaine(*oct31, 5) + 22;
    }
    const auto j = plus(date_texte(30, 4, annee), 15 - jour_semaine(30, 4, y));
    const auto a = plus(date_texte(26, 11, annee), 8 - jour_semaine(26, 11, y));
    const auto ep = date_texte(9 - jour_semaine(1, 1, y), 1, annee);

    if (familles.catho) {
        if (festara != 0)
            for (const auto& f : fetes_mobiles)
                l.ajoute(festara + f.decalage, f.libelle);
        l.ajoute_si(annee > 1583, a, "   =  Premier dimanche d'Avent (Catho)");
        l.ajoute_si(annee > 325, ep, "   =  Epiphanie (Catho) ");
        l.ajoute_si(annee > 1583, j, "   =  Fête de Jeanne d'Arc (Catho)");
        l.ajoute_si(annee > 325, date_texte(29, 6, annee), "   =  Saint Pierre et Paul (Catho)");
        l.ajoute_si(annee > 325, date_texte(15, 8, annee), "   =  Assomption (Catho)");
        l.ajoute_si(annee > 325, date_texte(1, 11, annee), "   =  Toussaint (Catho)");
        l.ajoute_si(annee > 325, date_texte(25, 3, annee), "   =  Annonciation (Catho)");
        l.ajoute_si(annee > 325, date_texte(2, 2, annee), "   =  Chandeleur (Catho)");
    }

    if (familles.jf) {
        l.ajoute_si(annee > 1939, m, "   =  Fête des Mères ");
        l.ajoute_si(annee > 1951, p, "   =  Fête des Pères ");
        l.ajoute_si(annee > 1940, e, "   =  Heure d'été ");
        l.ajoute_si(annee > 1940, h, "   =  Heure d'hiver ");
        l.ajoute_si(annee > 1970, b, "   =  Beaujolais nouveau");
        l.ajoute(date_texte(1, 1, annee), "   =  Jour de l'an ");
        l.ajoute_si(annee > 1946, date_texte(1, 5, annee), "   =  Fête du travail");
        l.ajoute_si(annee > 1950, date_texte(8, 5, annee), "   =  Armistice 1945  ");
        l.ajoute_si(annee > 1789, date_texte(14, 7, annee), "   =  Fête nationale ");
        l.ajoute_si(annee > 1921, date_texte(11, 11, annee), "   =  Armistice 1918  ");
        l.ajoute_si(annee > 375, date_texte(25, 12, annee), "   =  Noël ");
        l.ajoute(saisons[0], "   =  Equinoxe de printemps ");
        l.ajoute(saisons[1], "   =  Solstice d'été ");
        l.ajoute(saisons[2], "   =  Equinoxe d'automne ");
        l.ajoute(saisons[3], "   =  Solstice d'hiver ");
    }

    if (familles.juif && annee > 325)
        for (const FeteJuive& f : fetes_juives(y))
            lignes.push_back(format_date(f.date, " mm dd") + "   =  " + std::string(f.nom) + (f.decoree ? " (Juif)" : ""));

    // The Orthodox movable feasts, in the Gregorian calendar after 1583 and in the Julian one before.
    if (familles.ortho)
        for (const FeteOrthodoxe& f :
             fetes_orthodoxes(annee, annee > 1583 ? CalendrierOrthodoxe::gregorien : CalendrierOrthodoxe::julien))
            lignes.push_back(format_date(f.date, " mm dd") + "   =  " + std::string(f.nom) + " (Ortho)");

    if (familles.islam) {
        // An Islamic year is eleven days shorter: three of them cover the Gregorian year, and
        // a feast falling twice in it is listed twice.
        const int y = annee_hegire(1, 1, static_cast<std::int16_t>(annee - 1));
        for (int k = 0; k < 3; ++k)
            fetes_musulmanes(y + k, annee, lignes);
    }

    trie_fetes(lignes);
    return lignes;
}

std::vector<std::string> regroupe_fetes(const std::vector<std::string>& list2)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < list2.size()) {
        const std::string k = cle(list2, i);
        std::size_t n = 1;
        while (n < 4 && cle(list2, i + n) == k)
            ++n;
        std::string ligne = list2[i];
        for (std::size_t x = 1; x < n; ++x)
            ligne += " + " + suite(list2[i + x]);
        r.push_back(std::move(ligne));
        i += n;
    }
    return r;
}

std::vector<std::string> date_fetes(int annee, const std::vector<std::string>& list2b)
{
    std::vector<std::string> r;
    r.reserve(list2b.size());
    for (const auto& ligne : list2b) {
        const std::string k = cle(list2b, static_cast<std::size_t>(&ligne - list2b.data()));
        if (k.size() < 5 || ligne.size() < 11)
            continue;
        const int mois = std::atoi(k.substr(0, 2).c_str());
        const int jour = std::atoi(k.substr(3, 2).c_str());
        const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), jour);
        r.push_back(nom_jour(jd) + " " + std::to_string(jour) + " " + nom_mois(mois) + " = " + ligne.substr(11));
    }
    return r;
}

ListesFetes liste_fetes(int annee, DateCivile festara, const SaisonsAnnee& saisons, const FamillesFetes& familles)
{
    ListesFetes l;
    l.list2 = liste_fetes_brutes(annee, festara, saisons, familles);
    l.list2b = regroupe_fetes(l.list2);
    l.list3 = date_fetes(annee, l.list2b);
    return l;
}

std::string titre_fetes_annee(int annee)
{
    return "Fêtes de l'année " + std::to_string(annee);
}

} // namespace orbilune
