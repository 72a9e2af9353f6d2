// The command line of orbilune-cli: the input split at NUL bytes and line ends into arguments,
// run in-process as main() runs them.
#include "cli/commandes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

// Output beyond 1 MB fails as a full disk would: a long range of years or days stops there
// instead of running for minutes.
class SortieBornee : public std::streambuf {
protected:
    int_type overflow(int_type c) override
    {
        if (reste_ == 0)
            return traits_type::eof();
        --reste_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        const auto k = std::min(n, reste_);
        reste_ -= k;
        return k;
    }

private:
    std::streamsize reste_ = 1 << 20;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    orbilune::cli::Arguments ligne(1);
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = static_cast<char>(donnees[i]);
        if (c == '\0' || c == '\n')
            ligne.emplace_back();
        else
            ligne.back() += c;
    }
    // The Easter distribution runs through millions of years by design: its arguments are
    // fuzzed, its count is not.
    if (ligne[0] == "repartition")
        return 0;
    // A calendar of a range of years is written once all its years are computed: no range.
    if (ligne[0] == "ics" && ligne.size() > 2 && !ligne[2].starts_with("--"))
        return 0;
    SortieBornee tampon;
    std::ostream sortie(&tampon);
    std::ostringstream erreurs;
    const int statut = orbilune::cli::execute(ligne, sortie, erreurs);
    // Success or a reported bad argument, never anything else, and a refusal always says why.
    if ((statut != 0 && statut != 2) || (statut == 2 && erreurs.str().empty()))
        __builtin_trap();
    return 0;
}
