/*
 * Reads and checks the arguments the commands share, and formats what they write back. Numbers go
 * through nombre_seul, with the blanks, decimals and exponents each reader allows. Dates are read
 * as numbers first (lire_date_iso or numeros_jma), then checked by date_civile_verifiee. Place
 * options fill one LieuSoleil, one option per call, refusing repeats. The reporting helpers write
 * one line to `erreurs` through erreur_argument and give status 2, quoting the user's text with
 * cite so its length and bytes stay bounded.
 */
#include "cli/commandes.h"

#include "kernel/nombres.h"
#include "kernel/reforme.h"
#include "platform/horloge.h"
#include "platform/windows_1252.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace orbilune::cli {

// The whole argument is the number: no blank, "+" or "-" once.
std::optional<long long> lire_entier(const std::string& texte, long long min, long long max)
{
    // No blanks, no decimal part and no exponent, so "12" passes while " 12", "1.5" and "1e3" do
    // not.
    const auto v = nombre_seul(texte, {.blancs = "", .decimales = false, .exposants = ""});
    // The range is checked on the double, before the conversion at the return.
    if (!v || *v < static_cast<double>(min) || *v > static_cast<double>(max))
        return std::nullopt;
    return static_cast<long long>(*v);
}

std::optional<double> lire_reel(const std::string& texte)
{
    return nombre_seul(texte, {.blancs = "", .virgule = true}); // a French decimal comma is accepted too
}

std::string texte_plage(long long min, long long max)
{
    return std::to_string(min) + " à " + std::to_string(max);
}

std::string texte_annees_calendrier()
{
    return texte_plage(premiere_annee_calendrier, derniere_annee_calendrier);
}

std::optional<int> lire_annee(const std::string& texte, std::ostream& erreurs, int min, int max)
{
    const auto annee = lire_entier(texte, min, max);
    if (!annee) {
        // The message names the allowed range, so the user sees the limits of this particular
        // command.
        erreur_argument(erreurs, "Année invalide : " + cite(texte) + " (de " + texte_plage(min, max) + ").");
        return std::nullopt;
    }
    return static_cast<int>(*annee);
}

std::string ecrit_reel(double x)
{
    return texte_decimal(x);
}

std::optional<Jma> lire_date_iso(std::string_view texte)
{
    const char* p = texte.data();
    const char* fin = texte.data() + texte.size();
    // The sign is read once, before the year, and applied only to the year.
    int signe = 1;
    if (p != fin && (*p == '-' || *p == '+'))
        signe = *p++ == '-' ? -1 : 1;
    // Digits only, `min` to `max` of them, then the separator `apres` (or the end).
    auto nombre = [&](std::size_t min, std::size_t max, char apres) -> std::optional<int> {
        const char* d = p;
        while (p != fin && *p >= '0' && *p <= '9')
            ++p;
        const auto n = static_cast<std::size_t>(p - d);
        // With `apres` set, the digits must be followed by that separator; with '\0', they must
        // end the text. So "2025-9-08" fails on the month's width, and "2025-09-08x" fails on the
        // day's end.
        if (n < min || n > max || (apres ? (p == fin || *p != apres) : p != fin))
            return std::nullopt;
        int v = 0;
        // At most five digits reach from_chars, so the value always fits an int.
        std::from_chars(d, p, v);
        // Skipping the separator leaves `p` at the next field's first digit.
        if (apres)
            ++p;
        return v;
    };
    const auto a = nombre(4, 5, '-');
    // Each field is read only if the one before it succeeded, because `p` must have moved past
    // that field. For example, "-0044-03-15" gives a = 44, m = 3, j = 15 and returns Jma{15, 3,
    // -44}.
    const auto m = a ? nombre(2, 2, '-') : std::nullopt;
    const auto j = m ? nombre(2, 2, '\0') : std::nullopt;
    if (!j)
        return std::nullopt;
    return Jma{*j, *m, signe * *a};
}

namespace {

// The numbers of a day written "J/M/A" or "AAAA-MM-JJ", whether or not that day exists.
std::optional<Jma> numeros_date(const std::string& texte)
{
    // A slash anywhere selects the J/M/A form; any other text is tried as ISO.
    if (texte.find('/') == std::string::npos)
        return lire_date_iso(texte);
    return numeros_jma(texte);
}

} // namespace

std::optional<DateCivile> lire_date(const std::string& texte)
{
    // A civil date must hold the day: date_civile_verifiee checks it exists in the calendar in
    // force (not a Julian 29 February of 100, 200, 300..., not 5-14 October 1582).
    const auto d = numeros_date(texte);
    if (!d)
        return std::nullopt;
    return date_civile_verifiee(d->jour, d->mois, d->annee);
}

int erreur_jour(std::ostream& erreurs, const std::optional<Jma>& d, const std::string& message)
{
    // When the numbers were read and the reform removed that day, the specific message replaces
    // the generic one.
    if (d && jour_supprime_par_reforme(d->jour, d->mois, d->annee))
        return erreur_argument(erreurs, std::string(message_jour_supprime));
    return erreur_argument(erreurs, message);
}

int erreur_date(std::ostream& erreurs, const std::string& texte, std::string_view forme)
{
    return erreur_jour(erreurs, numeros_date(texte),
                       "Date invalide : " + cite(texte) + " (" + std::string(forme) + ").");
}

std::string date_iso(const Jma& d)
{
    char t[48];
    // The width of 4 pads small years with zeros: -44 gives "-0044", 10000 gives "+10000", and
    // 2025 has no sign.
    const char* signe = d.annee < 0 ? "-" : d.annee > 9999 ? "+" : "";
    std::snprintf(t, sizeof t, "%s%04lld-%02d-%02d", signe, std::llabs(static_cast<long long>(d.annee)), d.mois,
                  d.jour);
    return t;
}

std::string champ_csv(std::string_view texte)
{
    // A field with none of these characters is written as it is.
    if (texte.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(texte);
    std::string r = "\"";
    for (const char c : texte) {
        // Each quote is doubled inside the quotes: a"b becomes "a""b".
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

std::string ligne_csv(std::string_view a, std::string_view b)
{
    return champ_csv(a) + ',' + champ_csv(b) + "\r\n";
}

std::string ligne_csv(std::string_view a, std::string_view b, std::string_view c)
{
    // Building on the two-field record puts the CRLF only once, at the end.
    return champ_csv(a) + ',' + ligne_csv(b, c);
}

std::string cite(std::string_view argument)
{
    constexpr std::size_t max_caracteres = 40;
    // Counts UTF-8 characters by their lead bytes; continuation bytes are 10xxxxxx. Bytes that are
    // not UTF-8 are then written "\xFF", so that the message stays text.
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if ((static_cast<unsigned char>(argument[i]) & 0xC0) == 0x80)
            continue;
        // At the lead byte of the 41st character, `i` points just past the 40th character and its
        // continuation bytes. For example, 45 ASCII characters keep the first 40, followed by "…".
        if (++caracteres > max_caracteres)
            return "« " + plateforme::utf8_echappe(argument.substr(0, i)) + "… »";
    }
    return "« " + plateforme::utf8_echappe(argument) + " »";
}

bool est_option(const std::string& argument)
{
    return argument.starts_with("--");
}

int argument_en_trop(std::ostream& erreurs, const std::string& argument)
{
    return erreur_argument(erreurs, "Argument en trop : " + cite(argument) + ".");
}

int option_repetee(std::ostream& erreurs, const std::string& option)
{
    return erreur_argument(erreurs, "Option répétée : " + cite(option) + ".");
}

int valeur_manquante(std::ostream& erreurs, const std::string& option)
{
    return erreur_argument(erreurs, "Valeur manquante après " + cite(option) + ".");
}

int argument_inattendu(std::ostream& erreurs, const std::string& argument)
{
    return est_option(argument) ? erreur_argument(erreurs, "Option inconnue : " + cite(argument) + ".")
                                : argument_en_trop(erreurs, argument);
}

bool valeur_presente(const Arguments& args, std::size_t i)
{
    // The value must exist and must not itself be an option, so "--lat --lon" counts as a missing
    // value.
    return i + 1 < args.size() && !est_option(args[i + 1]);
}

bool nombre_arguments(const Arguments& args, std::size_t n, const std::string& manque, std::ostream& erreurs)
{
    // At most one fault is reported; the result is true only for exactly `n` arguments.
    if (args.size() < n)
        erreur_argument(erreurs, manque);
    else if (args.size() > n)
        argument_en_trop(erreurs, args[n]);
    return args.size() == n;
}

std::optional<PlageAnnees> lit_plage_annees(const Arguments& args, int min, int max, std::ostream& erreurs)
{
    if (args.empty() || est_option(args[0])) {
        erreur_argument(erreurs, "Il faut une année.");
        return std::nullopt;
    }
    // A second year is taken only when it follows and is not an option. "2000 2010" gives {2000,
    // 2010, 2}, while "2000 --csv" gives {2000, 2000, 1}.
    const std::size_t lus = args.size() > 1 && !est_option(args[1]) ? 2 : 1;
    int annees[2];
    for (std::size_t k = 0; k < lus; ++k) {
        const auto a = lire_annee(args[k], erreurs, min, max);
        if (!a)
            return std::nullopt;
        annees[k] = *a;
    }
    if (lus == 1)
        annees[1] = annees[0];
    // A reversed range is refused instead of being swapped, so "2010 2000" is an error.
    if (annees[1] < annees[0]) {
        erreur_argument(erreurs,
                        "La plage finit avant de commencer : de " + std::to_string(annees[0]) + " à "
                            + std::to_string(annees[1]) + ".");
        return std::nullopt;
    }
    return PlageAnnees{annees[0], annees[1], lus};
}

OptionLieu lit_option_lieu(const std::string& option, const std::string& valeur, LieuSoleil& lieu,
                           std::ostream& erreurs, bool presente)
{
    if (option != "--lat" && option != "--lon" && option != "--decalage")
        return OptionLieu::aucune;
    // A repeat is detected before the value is looked at, so "--lat 1 --lat x" reports the
    // repetition, not the bad value.
    if (option == "--lat" ? lieu.lat.has_value() : option == "--lon" ? lieu.lon.has_value() : lieu.decalage.has_value())
        return option_repetee(erreurs, option), OptionLieu::invalide;
    // `presente` lets the caller say that the option was the last argument.
    if (!presente || est_option(valeur))
        return valeur_manquante(erreurs, option), OptionLieu::invalide;
    if (option == "--lat" && !lieu.lat) {
        lieu.lat = lire_reel(valeur);
        if (!lieu.lat || *lieu.lat < -90 || *lieu.lat > 90)
            return erreur_argument(erreurs, "Latitude invalide : " + cite(valeur) + " (de -90 à 90 degrés)."),
                   OptionLieu::invalide;
    } else if (option == "--lon" && !lieu.lon) {
        lieu.lon = lire_reel(valeur);
        if (!lieu.lon || *lieu.lon < -180 || *lieu.lon > 180)
            return erreur_argument(erreurs, "Longitude invalide : " + cite(valeur) + " (de -180 à 180 degrés)."),
                   OptionLieu::invalide;
    } else if (option == "--decalage" && !lieu.decalage) {
        if (!(lieu.decalage = lire_decalage(valeur)))
            return erreur_argument(erreurs,
                                   "Décalage invalide : " + cite(valeur)
                                       + " (des heures de -14 à 14 : 2, 5.5, +05:30 ou -03:30)."),
                   OptionLieu::invalide;
    } else {
        return OptionLieu::aucune;
    }
    return OptionLieu::lue;
}

std::optional<int> lire_decalage(const std::string& texte)
{
    // The world's time zones lie between 14 hours behind and 14 hours ahead of Universal Time.
    constexpr int max_minutes = 14 * 60;
    std::optional<int> minutes;
    if (const auto deux_points = texte.find(':'); deux_points != std::string::npos) {
        // [+|-]HH:MM, the minutes on two digits below 60; the sign covers both.
        const std::string h = texte.substr(0, deux_points);
        const std::string m = texte.substr(deux_points + 1);
        // The hours go through lire_entier, so their own sign is allowed here.
        const auto heures = lire_entier(h, -14, 14);
        // The minute part must have two characters and start with a digit, which rules out "5:+5"
        // and "5:7".
        const auto mn = m.size() == 2 && m[0] >= '0' && m[0] <= '9' ? lire_entier(m, 0, 59) : std::nullopt;
        if (heures && mn)
            minutes = static_cast<int>((h.starts_with('-') ? -1 : 1) * (std::llabs(*heures) * 60 + *mn));
    } else if (const auto heures = lire_reel(texte); heures && std::fabs(*heures) <= 14) {
        // Decimal hours: 5.5 or 5,75; only a whole number of minutes.
        const double m = *heures * 60;
        // Only a whole number of minutes is accepted: 5.5 gives 330, while 5.51 gives 330.6 and is
        // refused.
        if (std::fabs(m - std::round(m)) < 1e-9)
            minutes = static_cast<int>(std::round(m));
    }
    // The total is checked again, because "14:30" passes both parts but gives 870 minutes, which
    // is more than 840.
    if (!minutes || *minutes < -max_minutes || *minutes > max_minutes)
        return std::nullopt;
    return minutes;
}

DecalageHorloge horloge_lieu(const LieuSoleil& lieu)
{
    if (lieu.decalage)
        return decalage_fixe(*lieu.decalage);
    return plateforme::decalage_horloge;
}

int erreur_argument(std::ostream& erreurs, const std::string& message)
{
    erreurs << message << '\n';
    // Returning the status lets callers write `return erreur_argument(...)` in a single step.
    return 2;
}

} // namespace orbilune::cli
