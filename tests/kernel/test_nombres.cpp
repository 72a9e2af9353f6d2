/*
 * Checks the readers and writers of numbers: the lenient field reader, the leading-number reader
 * under several FormeNombre settings, whole-text and integer reading, decimal text, rounding to 16
 * bits, and uppercasing of accented letters. Each table row pairs a text with the value expected,
 * and the text is streamed so a failure names its row.
 */
#include "kernel/nombres.h"
#include "kernel/majuscules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orbilune;

TEST(Nombres, LectureDesChamps)
{
    // Only an overflow gives no value: text without digits reads as 0, and so does a value too
    // small to hold.
    struct Cas {
        const char* texte;
        std::optional<double> attendu;
    };
    const Cas cas[] = {
        {"12", 12.0},    {"  -3", -3.0},
        {"+7", 7.0},     {"2.5", 2.5},
        {"12abc", 12.0}, {"abc", 0.0},
        {"", 0.0},       {"-", 0.0},
        {".", 0.0},      {"1e3", 1000.0},
        {"1e", 1.0},     {"2451545.5", 2451545.5},
        {"1e-999", 0.0}, {"1e999", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(valeur_texte(c.texte), c.attendu) << c.texte;
}

// The one reader of a leading number, in each shape the program's readers give it.
TEST(Nombres, LectureSelonLaForme)
{
    // Per the cases, the default form skips leading spaces and tabs, takes one sign, a '.' decimal
    // point and 'e' or 'E' exponents; lache also takes blanks between the parts and a comma as the
    // point.
    constexpr FormeNombre defaut{};
    constexpr FormeNombre lache{.blancs = " \t", .blancs_dedans = true, .virgule = true};
    constexpr FormeNombre entier{.blancs = "", .plus = false, .decimales = false, .exposants = ""};
    constexpr FormeNombre fortran{.exposants = "eEdD"};
    const double infini = std::numeric_limits<double>::infinity();
    // fin is the index just past the last character read, for example 2 for "12abc"; the form is
    // held by reference, which holds because the forms above outlive the table.
    struct Cas {
        const char* texte;
        const FormeNombre& forme;
        bool trouve;
        double valeur;
        std::size_t fin;
        bool hors_limites = false;
    };
    // With lache, "- 1 234 , 5 e 1 €" reads −1234.5e1 = −12345 and stops at 15, before the blank
    // ahead of the euro sign; a zero mantissa with a huge exponent stays 0 and is not out of
    // range.
    const Cas cas[] = {
        {"12abc", defaut, true, 12, 2},
        {" \t-3.5e2x", defaut, true, -350, 8},
        {"+7", defaut, true, 7, 2},
        {"+-5", defaut, false, 0, 0}, // one sign only
        {"-+5", defaut, false, 0, 0},
        {"- 5", defaut, false, 0, 0},
        {"5.", defaut, true, 5, 2},
        {".5", defaut, true, 0.5, 2},
        {".", defaut, false, 0, 0},
        {"1e", defaut, true, 1, 1}, // an exponent counts only with its digits
        {"1e+", defaut, true, 1, 1},
        {"1E-3", defaut, true, 0.001, 4},
        {"1d3", defaut, true, 1, 1},
        {"1d3", fortran, true, 1000, 3},
        {"48,5", defaut, true, 48, 2},
        {"48,5", lache, true, 48.5, 4},
        {"- 1 234 , 5 e 1 €", lache, true, -12345, 15},
        {"1,5,5", lache, true, 1.5, 3},
        {"+5", entier, false, 0, 0},
        {"-5.5", entier, true, -5, 2},
        {"1e3", entier, true, 1, 1},
        {" 5", entier, false, 0, 0},
        {"1e999", defaut, true, infini, 5, true},
        {"-1e999", defaut, true, -infini, 6, true},
        {"1e-999", defaut, true, 0, 6, true},
        {"0e999999", defaut, true, 0, 8},
    };
    for (const Cas& c : cas) {
        const NombreLu n = lit_nombre_en_tete(c.texte, c.forme);
        EXPECT_EQ(n.trouve, c.trouve) << c.texte;
        EXPECT_EQ(n.valeur, c.valeur) << c.texte;
        EXPECT_EQ(n.fin, c.fin) << c.texte;
        EXPECT_EQ(n.hors_limites, c.hors_limites) << c.texte;
    }
    // Four hundred digits: the order of magnitude tells too small from too large.
    const std::string petit = "0." + std::string(400, '0') + "1", grand = "1" + std::string(400, '0');
    // A tiny value reads as 0 and a huge one as infinity.
    EXPECT_EQ(lit_nombre_en_tete(petit, defaut).valeur, 0);
    EXPECT_EQ(lit_nombre_en_tete(grand, defaut).valeur, infini);

    // The whole text, blanks of the form around it.
    EXPECT_EQ(nombre_seul(" 5 ", lache), 5.0);
    // A trailing blank is accepted even with the default form, but trailing text or an
    // out-of-range value gives no value.
    EXPECT_EQ(nombre_seul("5 ", defaut), 5.0);
    EXPECT_EQ(nombre_seul("5x", defaut), std::nullopt);
    EXPECT_EQ(nombre_seul("", defaut), std::nullopt);
    EXPECT_EQ(nombre_seul("1e999", defaut), std::nullopt);
    EXPECT_EQ(nombre_seul("1e-999", defaut), std::nullopt);
}

TEST(Nombres, EntierEnTete)
{
    struct Cas {
        const char* texte;
        std::optional<std::int64_t> attendu;
    };
    // No value unless a digit follows the optional sign; twenty nines exceed the int64 maximum of
    // about 9.22e18.
    const Cas cas[] = {
        {"1445", 1445},
        {"1445a", 1445},
        {"1445.5", 1445},
        {" -12x", -12},
        {"+7", 7},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".5", std::nullopt},
        {"- 3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(entier_en_tete(c.texte), c.attendu) << c.texte;
}

TEST(Nombres, EcritureEtArrondi)
{
    // The text is the shortest that reads back as the same double: 0.1 + 0.2 needs 17 significant
    // digits, and −0.0 is written "0".
    EXPECT_EQ(texte_decimal(2451545), "2451545");
    EXPECT_EQ(texte_decimal(-0.5), "-0.5");
    EXPECT_EQ(texte_decimal(-0.0), "0");
    EXPECT_EQ(texte_decimal(0.1 + 0.2), "0.30000000000000004");
    // Halves round to even (2.5 → 2, 3.5 → 4); 32767.6 rounds to 32768, outside −32768..32767, so
    // there is no value.
    EXPECT_EQ(entier_16(2.5), 2);
    EXPECT_EQ(entier_16(3.5), 4);
    EXPECT_EQ(entier_16(-32768.4), -32768);
    EXPECT_EQ(entier_16(32767.6), std::nullopt);
    EXPECT_EQ(entier_16(1e300), std::nullopt);
}

TEST(Majuscules, LettresAccentuees)
{
    // Multibyte letters are raised too (œ → Œ, ÿ → Ÿ), while ÷, which is not a letter, is left as
    // it is.
    EXPECT_EQ(majuscules("décervelage"), "DÉCERVELAGE");
    EXPECT_EQ(majuscules("Pédale ôçœÿ àé"), "PÉDALE ÔÇŒŸ ÀÉ");
    EXPECT_EQ(majuscules("÷ 1-a"), "÷ 1-A");
}
