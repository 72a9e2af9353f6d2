#pragma once
// The clocks: local time and Universal Time. ORBILUNE_MAINTENANT (YYYY-MM-DDTHH:MM:SS,
// local time) fixes "now" for tests; Universal Time then follows from the time zone (TZ).
namespace orbilune::plateforme {

struct Instant {
    int annee;
    int mois;
    int jour;
    int heure;
    int minute;
    int seconde;
};

Instant maintenant_local();
Instant maintenant_utc();

// Minutes by which the computer's local civil time is ahead of Universal Time at an instant
// (Julian Day, UT), from the system's time-zone database (TZ honoured): +60 in a Paris winter,
// +330 in Kolkata, -150 in a St John's summer. Offsets in seconds (local mean times of old
// years) are rounded to the nearest minute. TZ is read once, as localtime_r reads it: a program
// that changes TZ calls tzset.
int decalage_horloge(double jour_julien_ut);

// The same offset now (ORBILUNE_MAINTENANT honoured).
int decalage_horloge_maintenant();

} // namespace orbilune::plateforme
