#pragma once
// The observer's place: latitude and longitude as the settings keep them (thousandths of a
// degree, longitude west positive) and as the location window shows them (degrees, minutes,
// Nord/Sud, Est/Ouest); the world map's projection; the sentence on the clock's offset from Universal Time.
#include "kernel/date_civile.h"

#include <optional>
#include <string>

namespace orbilune {

// The number at the start of a text, read leniently: blanks (also inside the number) are
// skipped, then an optional sign, digits, a decimal point and an exponent; the rest of the
// text is ignored. 0 when the text does not start with a number or the number overflows.
double lit_nombre(const std::string& texte);

// One coordinate in the window's boxes: whole degrees of |value| and minutes on two digits
// (rounded; 60 minutes carry into the degrees).
struct DegresMinutes {
    std::string degres;
    std::string minutes;
    bool operator==(const DegresMinutes&) const = default;
};
DegresMinutes degres_minutes(double valeur);

// A place as the window shows it.
struct PositionAffichee {
    DegresMinutes latitude;
    bool sud = false; // OptN(1) "Sud", else OptN(0) "Nord"
    DegresMinutes longitude;
    bool est = false; // OptE(0) "Est", else OptE(1) "Ouest"
    bool operator==(const PositionAffichee&) const = default;
};
// From a latitude (north positive) and a longitude EAST positive: east when above 0.
PositionAffichee position_affichee(double latitude, double longitude_est);

// A coordinate typed in the boxes: degrees + minutes / 60, negated for Sud (or Est). Each box is
// read as lit_nombre reads, and a decimal comma counts as the point: "48,5" and "48.5" are equal.
double coordonnee_saisie(const std::string& degres, const std::string& minutes, bool negative);

// Why a typed place cannot be kept: a latitude beyond 90° north or south, a longitude beyond 180°
// east or west (or no number at all); nothing for a place on the globe.
std::optional<std::string> refus_position(double latitude, double longitude);

// The settings "Coord"/"Lat" and "Lon" hold degrees × 1000 as text (48.85° is "48850").
double lit_coordonnee(const std::string& texte);
std::string texte_coordonnee(double degres);

// The observer's place as the settings keep it, with the town's name when a town of Villes.txt
// set it. A fresh one is the place the sunrise grid assumes while none is saved.
struct Lieu {
    double latitude = 49;          // north positive
    double longitude_ouest = -2.2; // west positive
    std::string nom;               // empty for a place typed or pressed on the map
    bool operator==(const Lieu&) const = default;
};

// The place saved under "Coord" ("Lat", "Lon", "Nom"); a key not saved yet reads as the default place's.
Lieu lieu_enregistre(const std::string& lat, const std::string& lon, const std::string& nom);

// The place kept when the window is confirmed with the boxes reading `latitude`, `longitude_ouest`:
// `montre` itself (its town and exact position) while the boxes still show it, else the typed
// position with no town.
Lieu lieu_saisi(const Lieu& montre, double latitude, double longitude_ouest);

// The world map spans 180° W (left edge) to 180° E (right edge) and 85° N (top) to 84° S
// (bottom), linearly. A point (x, y) of a map `largeur` × `hauteur` gives a place, and back.
inline constexpr double carte_ouest = 180; // OrigineGx
inline constexpr double carte_est = 180;   // OrigineDx
inline constexpr double carte_nord = 85;   // OrigineBy
inline constexpr double carte_sud = -84;   // OrigineHy
struct PointCarte {
    double latitude;      // north positive
    double longitude_est; // east positive
};
PointCarte point_carte(double x, double y, double largeur, double hauteur);
struct PixelCarte {
    double x;
    double y;
};
PixelCarte pixel_carte(double latitude, double longitude_est, double largeur, double hauteur);

// "L'horloge de votre système est 2 heure(s) en avance sur GMT", from the offset in minutes;
// an offset that is not whole hours adds its minutes: "5 heure(s) 30 minute(s)", "-3 heure(s) 30 minute(s)".
std::string phrase_horloge(int minutes);

} // namespace orbilune
