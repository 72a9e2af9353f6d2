// orbilune-cli: every computation of the calendar on the command line.
#include "cli/commandes.h"

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// Standard output through a buffer of its own that remembers the first write error, so that a
// full disk or a closed output is reported instead of passing for success.
class SortieStandard : public std::streambuf {
public:
    SortieStandard() { setp(tampon_, tampon_ + sizeof tampon_); }
    int erreur() const { return erreur_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!vide())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return vide() ? 0 : -1; }

private:
    bool vide()
    {
        for (const char* p = pbase(); p < pptr() && erreur_ == 0;) {
            const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
            if (n >= 0)
                p += n;
            else if (errno != EINTR)
                erreur_ = errno;
        }
        setp(tampon_, tampon_ + sizeof tampon_);
        return erreur_ == 0;
    }
    char tampon_[1 << 16];
    int erreur_ = 0;
};

const char* raison(int erreur)
{
    switch (erreur) {
    case ENOSPC:
        return " (plus de place sur le périphérique)";
    case EBADF:
        return " (sortie fermée)";
    case EIO:
        return " (erreur d'entrée-sortie)";
    case EFBIG:
        return " (fichier trop grand)";
    case EDQUOT:
        return " (quota de disque dépassé)";
    case EPIPE:
        return " (tube fermé)";
    default:
        return "";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const orbilune::cli::Arguments args(argv + 1, argv + argc);
    SortieStandard tampon;
    std::ostream sortie(&tampon);
    const int r = orbilune::cli::execute(args, sortie, std::cerr);
    sortie.flush();
    if (tampon.erreur() != 0) {
        std::cerr << "orbilune-cli : impossible d'écrire la sortie" << raison(tampon.erreur()) << ".\n";
        return 1;
    }
    return r;
}
