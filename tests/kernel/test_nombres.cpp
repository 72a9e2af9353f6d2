#include "kernel/nombres.h"
#include "kernel/majuscules.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(Nombres, LectureDesChamps)
{
    struct Cas {
        const char* texte;
        std::optional<double> attendu;
    };
    const Cas cas[] = {
        {"12", 12.0},         {"  -3", -3.0},     {"+7", 7.0},     {"2.5", 2.5},       {"12abc", 12.0},
        {"abc", 0.0},         {"", 0.0},          {"-", 0.0},      {".", 0.0},         {"1e3", 1000.0},
        {"1e", 1.0},          {"2451545.5", 2451545.5}, {"1e-999", 0.0}, {"1e999", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(valeur_texte(c.texte), c.attendu) << c.texte;
}

TEST(Nombres, EntierEnTete)
{
    struct Cas {
        const char* texte;
        std::optional<std::int64_t> attendu;
    };
    const Cas cas[] = {
        {"1445", 1445}, {"1445a", 1445}, {"1445.5", 1445}, {" -12x", -12}, {"+7", 7},
        {"abc", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {".5", std::nullopt},
        {"- 3", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(entier_en_tete(c.texte), c.attendu) << c.texte;
}

TEST(Nombres, EcritureEtArrondi)
{
    EXPECT_EQ(texte_decimal(2451545), "2451545");
    EXPECT_EQ(texte_decimal(-0.5), "-0.5");
    EXPECT_EQ(texte_decimal(-0.0), "0");
    EXPECT_EQ(texte_decimal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(entier_16(2.5), 2);
    EXPECT_EQ(entier_16(3.5), 4);
    EXPECT_EQ(entier_16(-32768.4), -32768);
    EXPECT_EQ(entier_16(32767.6), std::nullopt);
    EXPECT_EQ(entier_16(1e300), std::nullopt);
}

TEST(Majuscules, LettresAccentuees)
{
    EXPECT_EQ(majuscules("décervelage"), "DÉCERVELAGE");
    EXPECT_EQ(majuscules("Pédale ôçœÿ àé"), "PÉDALE ÔÇŒŸ ÀÉ");
    EXPECT_EQ(majuscules("÷ 1-a"), "÷ 1-A");
}
