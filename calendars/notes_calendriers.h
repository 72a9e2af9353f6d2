#pragma once
// The notes of the correspondence window: a few paragraphs on each calendar, kept as data.
#include <string>
#include <string_view>

namespace orbilune {

// A note as the window shows it: its title and its text, paragraphs separated by line breaks.
struct NoteCalendrier {
    std::string titre;
    std::string_view texte;
};

// The note of calendar 1..22, titled with its caption (several calendars share one text);
// an empty note for any other number.
NoteCalendrier notes_calendrier(int n);

// The note of the Hebrew calendar, titled "Juif - Hébreu".
NoteCalendrier notes_hebreu();

// The text that invites the user to pick a calendar when the window opens.
std::string_view texte_accueil_calendriers();

} // namespace orbilune
