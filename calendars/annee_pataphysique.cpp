/*
 * Fills the Pataphysical grid and the printed lines from the feast data. For each of the 13 × 29
 * dates, it looks up the feast, splits it with champs_fete, and derives the shown weekday code,
 * the name and the style. Today's Gregorian date picks the Pataphysical year and today's cell.
 * Printing writes one line per civil day from 8 September on, joining the Pataphysical date, the
 * civil date, the feast name and the class caption.
 */
#include "calendars/annee_pataphysique.h"

#include "calendars/pataphysique.h"
#include "kernel/textes.h"

#include <cstdint>

namespace orbilune {

namespace {

constexpr Couleur vert_fonce{0, 128, 0};
constexpr Couleur bleu_fonce{0, 0, 192};

// The weekday code as the cell shows it: the two characters after the first backslash, cut at
// the next backslash, so that the days outside the week show their one-space code.
std::string code_affiche(std::string_view code)
{
    // When there is no backslash, find returns npos, and substr(0, npos) keeps the whole code.
    return std::string(code.substr(0, code.find('\\')));
}

// The Pataphysical date of a day of the calendar (always a month 1..12).
DatePataphysique date_du_jour(const Jma& j)
{
    // A day that has no Pataphysical date falls back to a default-constructed DatePataphysique.
    return jour_pataphysique(static_cast<std::int16_t>(j.jour), static_cast<std::int16_t>(j.mois),
                             static_cast<std::int16_t>(j.annee))
        .value_or(DatePataphysique{});
}

} // namespace

StyleFete style_fete_pataphysique(std::string_view classe)
{
    // Boldness comes from fete_en_gras alone; the switch only picks the colour, and the aucune
    // tint stays black.
    StyleFete s{noir, fete_en_gras(classe)};
    switch (teinte_fete(classe)) {
    case TeinteFete::rouges:
        s.couleur = rouge;
        break;
    case TeinteFete::vertes:
        s.couleur = vert_fonce;
        break;
    case TeinteFete::bleues:
        s.couleur = bleu_fonce;
        break;
    case TeinteFete::aucune:
        break;
    }
    return s;
}

AnneePataphysique annee_pataphysique(const Jma& aujourdhui)
{
    AnneePataphysique a;
    const DatePataphysique j = date_du_jour(aujourdhui);
    std::string fete_du_jour;
    for (int k = 1; k <= 13; ++k) {
        for (int jour = 1; jour <= 29; ++jour) {
            // Every cell is filled using today's Pataphysical year, so the grid always shows the
            // year holding today.
            const ChampsFete f = champs_fete(fete_pataphysique(DatePataphysique{jour, k, j.annee}));
            CasePataphysique& c = a.cases[static_cast<std::size_t>(case_pataphysique(k, jour))];
            c.code_jour = code_affiche(f.code_jour);
            c.fete = f.nom;
            c.style = style_fete_pataphysique(f.classe);
        }
        // A day outside 1..29 leaves case_du_jour at 0 and fete_du_jour empty, so the line reads
        // "( )." at its end.
        if (k == j.mois && j.jour >= 1 && j.jour <= 29) {
            a.case_du_jour = case_pataphysique(k, j.jour);
            fete_du_jour = a.cases[static_cast<std::size_t>(a.case_du_jour)].fete;
        }
    }
    a.ligne_du_jour = "Nous sommes le " + texte_date_pataphysique(j) + " ( " + fete_du_jour + ").";
    return a;
}

std::array<LigneLegende, 6> legende_fetes_pataphysiques()
{
    static constexpr std::array<std::string_view, 6> classes{"SPp", "SPs", "SS", "ST", "SQ", "V"};
    std::array<LigneLegende, 6> l;
    for (std::size_t i = 0; i < classes.size(); ++i)
        l[i] = {classes[i], std::string(sans_espaces(nom_classe_fete(classes[i]))),
                style_fete_pataphysique(classes[i])};
    return l;
}

int annee_debut_impression(int annee, int mois_aujourdhui)
{
    // Example: annee 2024 with month 5 gives 2023; with month 9 it gives 2024.
    return mois_aujourdhui < 9 ? annee - 1 : annee;
}

std::string sujet_impression_pataphysique(int annee_debut)
{
    return std::string(titre_calendrier_pataphysique) + " " + std::to_string(annee_debut) + "-"
        + std::to_string(annee_debut + 1);
}

std::vector<std::string> lignes_calendrier_pataphysique(int annee_debut)
{
    const DateCivile premier = date_civile(8, 9, annee_debut);
    const DateCivile dernier = premier + 366;
    std::vector<std::string> lignes;
    lignes.reserve(367);
    // The loop includes both ends, from premier to premier + 366, which gives the 367 lines
    // reserved above.
    for (DateCivile d = premier; d <= dernier; d += 1) {
        const DatePataphysique j = date_du_jour(jma(d));
        const ChampsFete f = champs_fete(fete_pataphysique(j));
        std::string l = code_affiche(f.code_jour);
        l += ' ';
        l += texte_date_pataphysique(j);
        l += " = ";
        l += format_date(d, "dd/mm/yyyy");
        l += " : ";
        l += f.nom;
        l += " (";
        l += sans_espaces(nom_classe_fete(f.classe));
        l += ").";
        lignes.push_back(std::move(l));
    }
    return lignes;
}

} // namespace orbilune
