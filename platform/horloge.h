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

// The hour of the clock in Universal Time, 0..23.
int heure_gmt();

} // namespace orbilune::plateforme
