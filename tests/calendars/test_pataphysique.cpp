/*
 * Tests the Pataphysical calendar: conversion of a Christian day, month and year to "day month
 * year" text, feast lookup by month name and day, and the splitting of feast entries. An entry is
 * a backslash-separated string "class\code\day\name"; champs_fete splits it, and nom_classe_fete,
 * teinte_fete and fete_en_gras map its class field. jour_pataphysique gives the numeric date that
 * fete_pataphysique also accepts.
 */
#include "calendars/pataphysique.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace orbilune;

namespace {

// One row of the date table: the Christian day, month and year, and the expected text.
struct CasDate {
    int jour, mois, annee;
    const char* attendu;
};

} // namespace

TEST(DatePataphysique, DatesRemarquables)
{
    // 8 September 1873 is 1 Absolu 1 and the day before is 28 Phalle 0, so the year changes at the
    // start of Absolu.
    const CasDate cas[] = {
        {8, 9, 1873, "1 Absolu 1"},
        {7, 9, 1873, "28 Phalle 0"},
        {1, 1, 2000, "4 Décervelage 127"},
        {1, 11, 2000, "27 Haha 128"},
        {13, 7, 2023, "29 Gidouille 150"},
        {14, 7, 2023, "1 Tatane 150"},
        // February of a leap year: Gueules has its 29th and Pédale starts a day later.
        {22, 2, 2000, "28 Gueules 127"},
        {23, 2, 2000, "29 Gueules 127"},
        {24, 2, 2000, "1 Pédale 127"},
        {29, 2, 2000, "6 Pédale 127"},
        {1, 3, 2000, "7 Pédale 127"},
        {23, 2, 2001, "1 Pédale 128"},
        {1, 3, 2001, "7 Pédale 128"},
        {23, 2, 1900, "1 Pédale 27"},
        // The year carries over from Phalle to Absolu, and before the era it goes negative.
        {31, 12, 2023, "3 Décervelage 151"},
        {7, 9, 1800, "28 Phalle -73"},
    };
    for (const auto& c : cas) {
        // The trace names the date in every failure of the loop.
        SCOPED_TRACE(std::to_string(c.jour) + "/" + std::to_string(c.mois) + "/" + std::to_string(c.annee));
        EXPECT_EQ(date_pataphysique(static_cast<std::int16_t>(c.jour), static_cast<std::int16_t>(c.mois),
                                    static_cast<std::int16_t>(c.annee)),
                  c.attendu);
    }
    // A month outside 1 to 12 gives an empty string instead of a date.
    EXPECT_EQ(date_pataphysique(1, 13, 2000), "");
    EXPECT_EQ(date_pataphysique(1, 0, 2000), "");
}

TEST(FetePataphysique, RechercheParMoisEtJour)
{
    // Month names match whatever their case, accented capitals included.
    EXPECT_EQ(fete_pataphysique("absolu", 1), fete_pataphysique("Absolu", 1));
    EXPECT_EQ(fete_pataphysique("ABSOLU", 1).substr(0, 7), "SPp\\Di\\");
    EXPECT_EQ(fete_pataphysique("Absolu", 7), "SQ\\Sa\\7\\Saint Alambic, abstracteur");
    EXPECT_EQ(fete_pataphysique("décervelage", 4), "SPs\\Me\\4\\Décervelage");
    EXPECT_EQ(fete_pataphysique("PÉDALE", 29), "SQ\\ \\29\\hunyadi - Bse Escampette, dynamiteuse");
    EXPECT_EQ(fete_pataphysique("Clinamen", 15), "SPp\\Di\\15\\Invention de la Pataphysique");
    EXPECT_EQ(fete_pataphysique("Gidouille", 29), "SS\\Hu\\29\\hunyadi gras - Nom d'Ubu");
    EXPECT_EQ(fete_pataphysique("Phalle", 29), "V\\ \\29\\hunyadi - Le Termès");
    // Day 30, day 0, an unknown month and an empty name all give an empty entry.
    EXPECT_EQ(fete_pataphysique("Absolu", 30), "");
    EXPECT_EQ(fete_pataphysique("Absolu", 0), "");
    EXPECT_EQ(fete_pataphysique("Brumaire", 1), "");
    EXPECT_EQ(fete_pataphysique("", 1), "");
    // By the date's numbers: 13 July 2023 is 29 Gidouille 150.
    const auto d = jour_pataphysique(13, 7, 2023);
    ASSERT_TRUE(d);
    // Gidouille is month 11 in the numeric date.
    EXPECT_EQ(d->mois, 11);
    EXPECT_EQ(fete_pataphysique(*d), fete_pataphysique("Gidouille", 29));
    // An invalid Christian month yields no date.
    EXPECT_FALSE(jour_pataphysique(1, 13, 2000));
}

// The table follows its own rules: day numbers in order, the week starting on Sunday,
// the 29th outside the week ("Hu" in Gueules and Gidouille only), Sundays always feasts.
TEST(FetePataphysique, TableCoherente)
{
    const char* codes[] = {"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"};
    std::map<std::string, int> classes;
    // Months run from 1 to 13, so index 0 of noms_mois_pataphysiques is not read here.
    for (int k = 1; k <= 13; ++k) {
        for (int j = 1; j <= 29; ++j) {
            const auto e =
                fete_pataphysique(noms_mois_pataphysiques[static_cast<std::size_t>(k)], static_cast<std::int16_t>(j));
            SCOPED_TRACE(std::string(e));
            const auto c = champs_fete(e);
            ++classes[std::string(c.classe)];
            EXPECT_FALSE(nom_classe_fete(c.classe).empty());
            EXPECT_FALSE(c.nom.empty());
            EXPECT_NE(e.find("\\" + std::to_string(j) + "\\"), std::string_view::npos);
            // For example, j = 8 gives (8 - 1) % 7 = 0, so "Di"; the 29th is "Hu" in months 6 and
            // 11 only, and a blank code elsewhere.
            const std::string_view code = j == 29 ? ((k == 6 || k == 11) ? "Hu" : " \\") : codes[(j - 1) % 7];
            EXPECT_EQ(c.code_jour, code);
            // Days 1, 8, 15 and 22 are Sundays and must carry one of the four feast classes.
            if (j % 7 == 1 && j < 29) {
                EXPECT_TRUE(c.classe == "ST" || c.classe == "SS" || c.classe == "SPs" || c.classe == "SPp");
            }
        }
    }
    // The counts add up to 377, which is 13 months of 29 days.
    const std::map<std::string, int> attendu{{"SQ", 267}, {"ST", 40}, {"V", 37}, {"SS", 22}, {"SPs", 8}, {"SPp", 3}};
    EXPECT_EQ(classes, attendu);
}

TEST(FetePataphysique, ChampsEtClasses)
{
    const auto c = champs_fete("SPs\\Di\\1\\Fête du Père Ubu (Ubu d'été)");
    EXPECT_EQ(c.classe, "SPs");
    EXPECT_EQ(c.code_jour, "Di");
    EXPECT_EQ(c.nom, "Fête du Père Ubu (Ubu d'été)");
    // The name keeps everything after the third backslash, backslashes included.
    EXPECT_EQ(champs_fete("SQ\\Lu\\2\\a\\b").nom, "a\\b");
    // Empty or truncated entries leave the missing fields empty.
    EXPECT_EQ(champs_fete("").classe, "");
    EXPECT_EQ(champs_fete("SQ\\Lu").nom, "");

    EXPECT_EQ(nom_classe_fete("SPp"), "Fête Suprême Première première");
    EXPECT_EQ(nom_classe_fete("SPs"), " Fête Suprême Première seconde");
    EXPECT_EQ(nom_classe_fete("V"), "  Vacuation");
    // Class codes are matched with their case, so "sq" is unknown.
    EXPECT_EQ(nom_classe_fete("sq"), "");
    EXPECT_EQ(nom_classe_fete("X"), "");

    EXPECT_EQ(teinte_fete("SPs"), TeinteFete::rouges);
    EXPECT_EQ(teinte_fete("ST"), TeinteFete::vertes);
    EXPECT_EQ(teinte_fete("V"), TeinteFete::bleues);
    EXPECT_EQ(teinte_fete("sq"), TeinteFete::aucune);
    EXPECT_TRUE(fete_en_gras("SQ"));
    EXPECT_FALSE(fete_en_gras("SPs"));
}
