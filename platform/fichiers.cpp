#include "platform/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace orbilune::plateforme {

namespace {

ResultatFichier echec_errno()
{
    return errno == EIO || errno == ENXIO || errno == ENODEV ? ResultatFichier::panne : ResultatFichier::echec;
}

std::string parent_de(const std::string& chemin)
{
    const auto p = chemin.find_last_of('/');
    if (p == std::string::npos)
        return ".";
    return p == 0 ? "/" : chemin.substr(0, p);
}

class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return fd_; }
    int ferme()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

bool ecrit_tout(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// A descriptor of the folder, opened one level at a time from the root without following
// a link; -1 when a level is a link, is missing, or the path is relative or climbs "..".
int ouvre_sans_lien(const std::string& chemin)
{
    if (chemin.empty() || chemin.front() != '/')
        return -1;
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::size_t debut = 1;
    while (fd >= 0 && debut < chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string::npos)
            fin = chemin.size();
        const std::string niveau = chemin.substr(debut, fin - debut);
        debut = fin + 1;
        if (niveau.empty() || niveau == ".")
            continue;
        const int suivant =
            niveau == ".." ? -1 : ::openat(fd, niveau.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = suivant;
    }
    return fd;
}

} // namespace

ResultatFichier copier_fichier(const std::string& source, const std::string& destination)
{
    Descripteur in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return echec_errno();
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        return echec_errno();
    if (!S_ISREG(st.st_mode))
        return ResultatFichier::echec;

    // Written beside the destination under a temporary name, then renamed over it.
    std::string tmp = parent_de(destination) + "/." + nom_fichier(destination) + ".XXXXXX";
    Descripteur out(::mkostemp(tmp.data(), O_CLOEXEC));
    if (out.get() < 0)
        return echec_errno();
    auto abandonne = [&](ResultatFichier r) {
        ::unlink(tmp.c_str());
        return r;
    };
    char tampon[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandonne(echec_errno());
        }
        if (n == 0)
            break;
        if (!ecrit_tout(out.get(), tampon, static_cast<std::size_t>(n)))
            return abandonne(echec_errno());
    }
    const struct timespec temps[2] = {st.st_atim, st.st_mtim};
    if (::fchmod(out.get(), st.st_mode & 0777) != 0 || ::futimens(out.get(), temps) != 0)
        return abandonne(echec_errno());
    if (out.ferme() != 0)
        return abandonne(echec_errno());
    if (::rename(tmp.c_str(), destination.c_str()) != 0)
        return abandonne(echec_errno());
    return ResultatFichier::ok;
}

ResultatFichier creer_dossier(const std::string& chemin)
{
    if (::mkdir(chemin.c_str(), 0777) == 0)
        return ResultatFichier::ok;
    if (errno == EEXIST && dossier_existe(chemin))
        return ResultatFichier::ok;
    return echec_errno();
}

bool dossier_existe(const std::string& chemin)
{
    struct stat st {};
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fichier_ordinaire(const std::string& chemin)
{
    struct stat st {};
    const std::string nom = nom_fichier(chemin);
    return !nom.empty() && nom.front() != '.' && ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::int64_t> date_modification(const std::string& chemin)
{
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

bool supprimer_fichier(const std::string& chemin)
{
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(chemin.c_str()) == 0;
}

bool supprimer_dossier_vide(const std::string& chemin)
{
    return ::rmdir(chemin.c_str()) == 0;
}

std::vector<std::string> fichiers_ordinaires(const std::string& dossier)
{
    std::vector<std::string> r;
    DIR* d = ::opendir(dossier.c_str());
    if (!d)
        return r;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (fichier_ordinaire(joindre(dossier, nom)))
            r.push_back(nom);
    }
    ::closedir(d);
    std::sort(r.begin(), r.end());
    return r;
}

bool dossier_sans_lien(const std::string& chemin)
{
    Descripteur d(ouvre_sans_lien(chemin));
    return d.get() >= 0;
}

std::optional<std::vector<std::string>> fichiers_du_dossier(const std::string& dossier)
{
    const int fd = ouvre_sans_lien(dossier);
    if (fd < 0)
        return std::nullopt;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> r;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        struct stat st {};
        if (!nom.empty() && nom.front() != '.' && ::fstatat(fd, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            r.push_back(nom);
    }
    ::closedir(d);
    std::sort(r.begin(), r.end());
    return r;
}

bool supprimer_du_dossier(const std::string& dossier, const std::string& nom)
{
    if (nom.empty() || nom == "." || nom == ".." || nom.find('/') != std::string::npos)
        return false;
    Descripteur d(ouvre_sans_lien(dossier));
    struct stat st {};
    return d.get() >= 0 && ::fstatat(d.get(), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           ::unlinkat(d.get(), nom.c_str(), 0) == 0;
}

bool racine_systeme_fichiers(const std::string& chemin)
{
    struct stat ici {}, parent {};
    if (::stat(chemin.c_str(), &ici) != 0 || ::stat((chemin + "/..").c_str(), &parent) != 0)
        return false;
    return ici.st_dev != parent.st_dev || ici.st_ino == parent.st_ino;
}

std::string joindre(const std::string& dossier, const std::string& nom)
{
    if (nom.empty())
        return dossier;
    if (!dossier.empty() && dossier.back() == '/')
        return dossier + nom;
    return dossier + "/" + nom;
}

std::string nom_fichier(const std::string& chemin)
{
    const auto p = chemin.find_last_of('/');
    return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

} // namespace orbilune::plateforme
