#pragma once
// The year's feasts as an iCalendar file (RFC 5545) that calendar programs import: one
// all-day event per feast, the French name as summary, the family as category, and a UID
// that stays the same from one export to the next so that a new import updates, not doubles.
#include "fetes/fetes_annee.h"

#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

struct FeteDatee {
    Jma jour;        // the day on the Gregorian calendar
    std::string nom; // "Pâques", without the family tag of the list
    int famille;     // 0 French holidays, 1 Catholic, 2 Orthodox, 3 Jewish, 4 Muslim
    friend bool operator==(const FeteDatee&, const FeteDatee&) = default;
};

// French name of a family, the event's category ("Fêtes catholiques").
const std::string& nom_famille(int famille);

// The year's feasts (fetes_annee) by Gregorian day, then by family, then in the list's order. The
// list writes dates before the reform in the Julian calendar; they come out Gregorian.
std::vector<FeteDatee> fetes_datees(int annee, const std::vector<Fete>& fetes);

// The whole file. `horodatage` is the moment of the export in Universal Time, as
// "AAAAMMJJTHHMMSSZ" (the events' DTSTAMP). Each event's summary is the name with its family as the
// list shows it ("Pâques (Catho)"). A calendar holds one event at least: with no feast there is no
// valid file, and the caller says so instead of writing one.
std::string calendrier_icalendar(int annee, const std::vector<FeteDatee>& fetes, const std::string& horodatage);
// The feasts of the years `premiere` to `derniere` in one calendar.
std::string calendrier_icalendar(int premiere, int derniere, const std::vector<FeteDatee>& fetes,
                                 const std::string& horodatage);

// The same calendar written as it is produced, so that memory does not grow with the range: the
// feasts are given a year at a time, in order; the header comes with the first feast.
class EcritureIcalendar {
public:
    EcritureIcalendar(std::ostream& sortie, int premiere, int derniere, std::string horodatage);
    void ajoute(const std::vector<FeteDatee>& fetes);
    // Ends the calendar; false, and nothing written at all, when no feast was given.
    bool termine();

private:
    void ligne(std::string_view l);

    std::ostream& sortie_;
    int premiere_, derniere_;
    std::string horodatage_;
    bool entete_ecrit_ = false;
    Jma jour_{};                         // the day of the last event
    std::set<std::string> uids_du_jour_; // that day's UIDs
};

// A moment in Universal Time as DTSTAMP writes it: "20250101T093000Z".
std::string horodatage_icalendar(int annee, int mois, int jour, int heure, int minute, int seconde);

// One content line with its CRLF, folded so that no line passes 75 octets and no UTF-8
// character is cut.
std::string plie_ligne(std::string_view ligne);

// A TEXT value with backslash, semicolon, comma and line ends escaped.
std::string echappe_texte(std::string_view texte);

// The file name offered for a year: "fetes-2025.ics".
std::string nom_fichier_icalendar(int annee);

} // namespace orbilune
