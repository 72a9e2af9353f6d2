#include "kernel/paques.h"

#include "kernel/proc.h"

namespace orbilune {

std::optional<DatePaques> date_comput(int annee)
{
    if (annee > 1582) {
        const int a = annee % 19;
        const int b = annee / 100;
        const int c = annee % 100;
        const int d = b / 4;
        const int e = b % 4;
        const int f = (b + 8) / 25;
        const int g = (b - f + 1) / 3;
        const int h = (19 * a + b - d - g + 15) % 30;
        const int i = c / 4;
        const int k = c % 4;
        const int l = (32 + 2 * e + 2 * i - h - k) % 7;
        const int m = (a + 11 * h + 22 * l) / 451;
        const int n = h + l - 7 * m + 114;
        return DatePaques{n % 31 + 1, n / 31, Calendrier::Gregorien};
    }
    if (annee >= 325) {
        const int a = annee % 4;
        const int b = annee % 7;
        const int c = annee % 19;
        const int d = (19 * c + 15) % 30;
        const int e = (2 * a + 4 * b - d + 34) % 7;
        const int n = d + e + 114;
        return DatePaques{n % 31 + 1, n / 31, Calendrier::Julien};
    }
    return std::nullopt;
}

std::string libelle_calendrier(int annee, int index_mois)
{
    if (annee > 1582 || (annee == 1582 && index_mois > 9))
        return "Calendrier Grégorien";
    return "Calendrier Julien";
}

AffichageComput affiche_comput(int annee, int index_mois)
{
    AffichageComput r;
    r.lab_cal = libelle_calendrier(annee, index_mois);
    const auto p = date_comput(annee);
    if (!p) {
        r.texte = "Pâques: Impossible à connaitre";
        r.festara = 0;
        return r;
    }
    r.festara = date_civile(p->jour, p->mois, annee);
    const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(p->mois), p->jour);
    r.texte = "Pâques: " + nom_jour(jd) + " " + format_date(r.festara, "dd mmmm");
    return r;
}

} // namespace orbilune
