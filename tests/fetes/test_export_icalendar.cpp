#include "kernel/paques.h"
#include "fetes/export_icalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

using namespace orbilune;

namespace {

std::vector<FeteDatee> fetes(int annee, FamillesFetes f)
{
    return fetes_datees(
        annee, fetes_annee(annee, affiche_comput(annee, 0).paques, saisons_annee(annee, decalage_fixe(60)), f));
}

const FamillesFetes toutes{true, true, true, true, true};

std::vector<std::string> lignes_crlf(const std::string& texte)
{
    std::vector<std::string> r;
    std::size_t d = 0;
    for (std::size_t p; (p = texte.find("\r\n", d)) != std::string::npos; d = p + 2)
        r.push_back(texte.substr(d, p - d));
    EXPECT_EQ(d, texte.size()) << "the last line lacks its CRLF";
    return r;
}

// Undoes the folding: a line that starts with a space continues the previous one.
std::vector<std::string> deplie(const std::vector<std::string>& lignes)
{
    std::vector<std::string> r;
    for (const auto& l : lignes) {
        if (!l.empty() && l[0] == ' ' && !r.empty())
            r.back() += l.substr(1);
        else
            r.push_back(l);
    }
    return r;
}

} // namespace

TEST(ExportICalendar, PliageA75OctetsSansCouperUnCaractere)
{
    EXPECT_EQ(plie_ligne("SUMMARY:Noël"), "SUMMARY:Noël\r\n");
    EXPECT_EQ(plie_ligne(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(plie_ligne(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");

    struct Cas {
        std::string ligne;
    };
    const Cas cas[] = {
        {"SUMMARY:" + std::string(40, 'x') + "é" + std::string(100, 'y')},
        {"SUMMARY:" +
         [] {
             std::string s;
             for (int i = 0; i < 60; ++i)
                 s += "é";
             return s;
         }()},
        {"X:" +
         [] {
             std::string s;
             for (int i = 0; i < 40; ++i)
                 s += "€œ";
             return s;
         }()},
        {"X:a" +
         [] {
             std::string s;
             for (int i = 0; i < 30; ++i)
                 s += "\xF0\x9F\x8C\x99";
             return s;
         }()},
    };
    for (const auto& c : cas) {
        const auto l = lignes_crlf(plie_ligne(c.ligne));
        EXPECT_GT(l.size(), 1u) << c.ligne;
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_LE(l[i].size(), 75u) << c.ligne;
            // No line starts in the middle of a character: after the fold's space comes a lead byte.
            if (i > 0) {
                EXPECT_NE(static_cast<unsigned char>(l[i][1]) & 0xC0, 0x80) << c.ligne;
            }
        }
        EXPECT_EQ(deplie(l), std::vector<std::string>{c.ligne});
    }
}

TEST(ExportICalendar, EchappementDuTexte)
{
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Saint Pierre et Paul", "Saint Pierre et Paul"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"une\r\ndeux\ntrois", "une\\ndeux\\ntrois"},
        {"bip\x07", "bip"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(echappe_texte(c.texte), c.attendu) << c.texte;
}

TEST(ExportICalendar, FetesDatees2025)
{
    const auto f = fetes(2025, toutes);
    auto trouve = [&](const std::string& nom) {
        const auto it = std::find_if(f.begin(), f.end(), [&](const FeteDatee& x) { return x.nom == nom; });
        return it == f.end() ? FeteDatee{} : *it;
    };
    EXPECT_EQ(trouve("Pâques"), (FeteDatee{{20, 4, 2025}, "Pâques", 1}));
    EXPECT_EQ(trouve("Jour de l'an"), (FeteDatee{{1, 1, 2025}, "Jour de l'an", 0}));
    EXPECT_EQ(trouve("Armistice 1945"), (FeteDatee{{8, 5, 2025}, "Armistice 1945", 0}));
    EXPECT_EQ(trouve("Fête de Jeanne d'Arc"), (FeteDatee{{11, 5, 2025}, "Fête de Jeanne d'Arc", 1}));
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end(), [](const FeteDatee& a, const FeteDatee& b) {
        return std::tie(a.jour.annee, a.jour.mois, a.jour.jour) < std::tie(b.jour.annee, b.jour.mois, b.jour.jour);
    }));
    // One event per raw line of the window's list.
    const auto l = liste_fetes(2025, affiche_comput(2025, 0).paques, saisons_annee(2025, decalage_fixe(60)), toutes);
    EXPECT_EQ(f.size(), l.lignes_brutes.size());
    for (const auto& x : f)
        EXPECT_EQ(x.nom.find("(Catho)"), std::string::npos) << x.nom;
    // Only the ticked families.
    for (const auto& x : fetes(2025, {false, true, false, false, false}))
        EXPECT_EQ(x.famille, 1) << x.nom;
}

TEST(ExportICalendar, DatesJuliennesAvantLaReformeDevenuesGregoriennes)
{
    // The list writes 1000's dates in the Julian calendar: 25 December is 31 December Gregorian.
    const auto f = fetes(1000, {true, false, false, false, false});
    const auto noel = std::find_if(f.begin(), f.end(), [](const FeteDatee& x) { return x.nom == "Noël"; });
    ASSERT_NE(noel, f.end());
    EXPECT_EQ(noel->jour, (Jma{31, 12, 1000}));
    const auto an = std::find_if(f.begin(), f.end(), [](const FeteDatee& x) { return x.nom == "Jour de l'an"; });
    ASSERT_NE(an, f.end());
    EXPECT_EQ(an->jour, (Jma{6, 1, 1000}));
    // From the reform on, dates stay as they are.
    EXPECT_EQ(fetes(1583, {true, false, false, false, false}).front().jour, (Jma{1, 1, 1583}));
}

TEST(ExportICalendar, FichierComplet)
{
    const auto f = fetes(2000, toutes);
    const std::string texte = calendrier_icalendar(2000, f, "20000101T120000Z");
    const auto brutes = lignes_crlf(texte);
    for (const auto& l : brutes)
        EXPECT_LE(l.size(), 75u) << l;
    const auto l = deplie(brutes);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(l.back(), "END:VCALENDAR");
    EXPECT_NE(std::find(l.begin(), l.end(), "VERSION:2.0"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "X-WR-CALNAME:Fêtes de l'année 2000"), l.end());

    std::set<std::string> uids;
    std::size_t evenements = 0;
    for (const auto& x : l) {
        evenements += x == "BEGIN:VEVENT";
        if (x.rfind("UID:", 0) == 0) {
            EXPECT_TRUE(uids.insert(x).second) << x;
        }
    }
    EXPECT_EQ(evenements, f.size());
    EXPECT_EQ(uids.size(), f.size());
    // A feast that falls twice in the year keeps two events with their own UIDs; the summary
    // keeps the family tag of the list.
    EXPECT_EQ(std::count(l.begin(), l.end(), "SUMMARY:Aïd el Fitr (Musul)"), 2);

    // Noël and its all-day span; the last day of the year ends on the next year's first day.
    const auto noel = std::find(l.begin(), l.end(), "SUMMARY:Noël");
    ASSERT_NE(noel, l.end());
    EXPECT_EQ(*(noel - 2), "DTSTART;VALUE=DATE:20001225");
    EXPECT_EQ(*(noel - 1), "DTEND;VALUE=DATE:20001226");
    EXPECT_EQ(*(noel + 1), "CATEGORIES:Jours fériés et événements en France");
    const std::vector<FeteDatee> reveillon{{{31, 12, 2000}, "Saint-Sylvestre, veille; fin", 0}};
    const auto r = deplie(lignes_crlf(calendrier_icalendar(2000, reveillon, "20000101T120000Z")));
    EXPECT_NE(std::find(r.begin(), r.end(), "DTEND;VALUE=DATE:20010101"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "SUMMARY:Saint-Sylvestre\\, veille\\; fin"), r.end());

    // The same year exported twice, at another moment, keeps its UIDs.
    const std::string autre = calendrier_icalendar(2000, fetes(2000, toutes), "20240615T080000Z");
    std::set<std::string> uids2;
    for (const auto& x : deplie(lignes_crlf(autre)))
        if (x.rfind("UID:", 0) == 0)
            uids2.insert(x);
    EXPECT_EQ(uids, uids2);
}

TEST(ExportICalendar, FamilleDansLeResume)
{
    // Catholic and Orthodox Easter on one day: two events that a calendar tells apart.
    const auto l = deplie(lignes_crlf(calendrier_icalendar(2025, fetes(2025, toutes), "20250101T120000Z")));
    for (const char* resume : {"SUMMARY:Pâques (Catho)", "SUMMARY:Pâques (Ortho)"}) {
        const auto p = std::find(l.begin(), l.end(), resume);
        ASSERT_NE(p, l.end()) << resume;
        EXPECT_EQ(*(p - 2), "DTSTART;VALUE=DATE:20250420");
    }
    // French holidays have no tag, as in the list.
    EXPECT_NE(std::find(l.begin(), l.end(), "SUMMARY:Jour de l'an"), l.end());
    // The UIDs do not depend on the tag: a calendar imported before keeps its events.
    EXPECT_NE(std::find(l.begin(), l.end(), "UID:20250420-catho-68347d2b38ed0960@orbilune"), l.end());
}

TEST(ExportICalendar, PlageEtAnneeSansFetes)
{
    auto f = fetes(2024, toutes);
    const auto f25 = fetes(2025, toutes);
    f.insert(f.end(), f25.begin(), f25.end());
    const auto l = deplie(lignes_crlf(calendrier_icalendar(2024, 2025, f, "20000101T120000Z")));
    EXPECT_NE(std::find(l.begin(), l.end(), "X-WR-CALNAME:Fêtes des années 2024 à 2025"), l.end());
    EXPECT_EQ(static_cast<std::size_t>(std::count(l.begin(), l.end(), "BEGIN:VEVENT")), f.size());
    // Below 32 the list is empty: no feast, so no calendar to write.
    EXPECT_TRUE(fetes(10, toutes).empty());
    EXPECT_TRUE(fetes(31, toutes).empty());
    EXPECT_FALSE(fetes(32, toutes).empty());
    EXPECT_EQ(horodatage_icalendar(2025, 4, 20, 8, 5, 9), "20250420T080509Z");
    EXPECT_EQ(nom_fichier_icalendar(2025), "fetes-2025.ics");
}
