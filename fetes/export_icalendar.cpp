#include "fetes/export_icalendar.h"

#include "kernel/jour_julien.h"
#include "kernel/textes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace orbilune {

namespace {

// By FamilleFete.
struct Famille {
    const char* code; // in the UID
    std::string nom;  // the category
};

const std::array<Famille, 5> familles_fetes{{
    {"jf", "Jours fériés et événements en France"},
    {"catho", "Fêtes catholiques"},
    {"ortho", "Fêtes orthodoxes"},
    {"juif", "Fêtes juives"},
    {"islam", "Fêtes musulmanes"},
}};

// Julian Day of 30 December 1899 at 0 h, day 0 of the civil dates.
constexpr double jour_julien_date_civile_zero = 2415018.5;

std::string date_ical(const Jma& j)
{
    char t[32];
    std::snprintf(t, sizeof t, "%04d%02d%02d", j.annee, j.mois, j.jour);
    return t;
}

// FNV-1a: a short fingerprint of the name that does not change between runs or machines.
std::string empreinte(std::string_view s)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char t[24];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}

} // namespace

const std::string& nom_famille(int famille)
{
    static const std::string aucune;
    if (famille < 0 || famille >= static_cast<int>(familles_fetes.size()))
        return aucune;
    return familles_fetes[static_cast<std::size_t>(famille)].nom;
}

std::vector<FeteDatee> fetes_datees(int annee, const std::vector<Fete>& fetes)
{
    std::vector<FeteDatee> r;
    r.reserve(fetes.size());
    for (const Fete& f : fetes) {
        // The family becomes the category; the name goes without its tag and its spaces.
        const Jma& d = f.date;
        const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(d.mois), d.jour);
        r.push_back(
            {jma(jd - jour_julien_date_civile_zero), std::string(sans_espaces(f.nom)), static_cast<int>(f.famille)});
    }
    std::stable_sort(r.begin(), r.end(), [](const FeteDatee& a, const FeteDatee& b) {
        return std::tie(a.jour.annee, a.jour.mois, a.jour.jour, a.famille)
            < std::tie(b.jour.annee, b.jour.mois, b.jour.jour, b.famille);
    });
    return r;
}

std::string echappe_texte(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\\' || c == ';' || c == ',') {
            r += '\\';
            r += c;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            r += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            continue; // other control characters are not allowed in a TEXT value
        } else {
            r += c;
        }
    }
    return r;
}

std::string plie_ligne(std::string_view ligne)
{
    std::string r;
    r.reserve(ligne.size() + ligne.size() / 70 * 3 + 2);
    std::size_t place = 75; // octets left on the current line
    for (std::size_t i = 0; i < ligne.size();) {
        // A UTF-8 character goes whole: its lead byte and the continuation bytes 10xxxxxx.
        std::size_t n = 1;
        while (i + n < ligne.size() && (static_cast<unsigned char>(ligne[i + n]) & 0xC0) == 0x80)
            ++n;
        if (n > place) {
            r += "\r\n ";
            place = 74;
        }
        r.append(ligne.substr(i, n));
        place -= std::min(n, place);
        i += n;
    }
    r += "\r\n";
    return r;
}

std::string horodatage_icalendar(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    char t[48];
    std::snprintf(t, sizeof t, "%04d%02d%02dT%02d%02d%02dZ", annee, mois, jour, heure, minute, seconde);
    return t;
}

std::string nom_fichier_icalendar(int annee)
{
    return "fetes-" + std::to_string(annee) + ".ics";
}

std::string calendrier_icalendar(int annee, const std::vector<FeteDatee>& fetes, const std::string& horodatage)
{
    return calendrier_icalendar(annee, annee, fetes, horodatage);
}

std::string calendrier_icalendar(int premiere, int derniere, const std::vector<FeteDatee>& fetes,
                                 const std::string& horodatage)
{
    std::ostringstream o;
    EcritureIcalendar e(o, premiere, derniere, horodatage);
    e.ajoute(fetes);
    e.termine();
    return o.str();
}

EcritureIcalendar::EcritureIcalendar(std::ostream& sortie, int premiere, int derniere, std::string horodatage)
    : sortie_(sortie),
      premiere_(premiere),
      derniere_(derniere),
      horodatage_(std::move(horodatage))
{
}

void EcritureIcalendar::ligne(std::string_view l)
{
    sortie_ << plie_ligne(l);
}

void EcritureIcalendar::ajoute(const std::vector<FeteDatee>& fetes)
{
    if (fetes.empty())
        return;
    if (!entete_ecrit_) {
        entete_ecrit_ = true;
        ligne("BEGIN:VCALENDAR");
        ligne("VERSION:2.0");
        ligne("PRODID:-//Orbilune//Fetes de l'annee//FR");
        ligne("CALSCALE:GREGORIAN");
        ligne("METHOD:PUBLISH");
        ligne("X-WR-CALNAME:"
              + echappe_texte(premiere_ == derniere_ ? "Fêtes de l'année " + std::to_string(premiere_)
                                                     : "Fêtes des années " + std::to_string(premiere_) + " à "
                                      + std::to_string(derniere_)));
    }
    for (const auto& f : fetes) {
        const Famille& fam = familles_fetes[static_cast<std::size_t>(std::clamp(f.famille, 0, 4))];
        const DateCivile d = date_civile(f.jour.jour, f.jour.mois, f.jour.annee);
        // A UID starts with its day, and the feasts come day after day: only the day's UIDs are kept.
        if (f.jour != jour_)
            uids_du_jour_.clear();
        jour_ = f.jour;
        std::string uid = date_ical(f.jour) + "-" + fam.code + "-" + empreinte(f.nom);
        // The same feast twice on one day of one family would share a UID: number the next ones.
        const std::string base = uid;
        for (int k = 2; uids_du_jour_.count(uid) != 0; ++k)
            uid = base + "-" + std::to_string(k);
        uids_du_jour_.insert(uid);
        ligne("BEGIN:VEVENT");
        ligne("UID:" + uid + "@orbilune");
        ligne("DTSTAMP:" + horodatage_);
        ligne("DTSTART;VALUE=DATE:" + date_ical(f.jour));
        ligne("DTEND;VALUE=DATE:" + date_ical(jma(d + 1)));
        // The family tag tells apart two feasts of one name on one day (Catholic and Orthodox Easter).
        ligne("SUMMARY:"
              + echappe_texte(f.nom
                              + std::string(etiquette_famille(static_cast<FamilleFete>(std::clamp(f.famille, 0, 4))))));
        ligne("CATEGORIES:" + echappe_texte(fam.nom));
        ligne("TRANSP:TRANSPARENT");
        ligne("END:VEVENT");
    }
}

bool EcritureIcalendar::termine()
{
    if (entete_ecrit_)
        ligne("END:VCALENDAR");
    return entete_ecrit_;
}

} // namespace orbilune
