// The library tests' entry. The locale of ORBILUNE_LOCALE_TESTS (C.UTF-8 when unset) is applied
// to the C library as the windows' toolkit applies the user's: a run under fr_FR.UTF-8 reads and
// writes numbers as a French user's program would.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* locale = std::getenv("ORBILUNE_LOCALE_TESTS");
    setenv("LC_ALL", locale && *locale ? locale : "C.UTF-8", 1);
    if (!std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "Locale %s indisponible sur cette machine.\n", std::getenv("LC_ALL"));
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
