/*
 * Gives the installer one file layer over POSIX calls: whole reads, atomic writes, copies, locks,
 * folder listings and deletions. Every write and copy goes through Temporaire, which creates a
 * fresh file beside the destination; Temporaire::met_en_place then flushes it, renames it over the
 * name and flushes the folder. Readers open through ouvre_ordinaire, which refuses anything but a
 * regular file before and after opening, so a pipe or device is never waited on. The uninstaller's
 * functions reach folders through ouvre_sans_lien, one level at a time without following links.
 * echec_de turns an errno into ResultatFichier and texte_erreur into French text.
 */
#include "platform/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbilune::plateforme {

namespace {

// A failed call: a device fault (input/output error) or an ordinary failure, and why.
ResultatFichier echec_de(int e, std::string* raison = nullptr)
{
    if (raison)
        *raison = texte_erreur(e);
    // EIO, ENXIO and ENODEV mean the device itself failed; the caller reports these as a fault,
    // apart from ordinary refusals such as EACCES or ENOSPC.
    return e == EIO || e == ENXIO || e == ENODEV ? ResultatFichier::panne : ResultatFichier::echec;
}

class Descripteur {
public:
    // Takes ownership of `fd`, which may be -1 when the opening failed; the destructor then does
    // nothing.
    explicit Descripteur(int fd)
        : fd_(fd)
    {
    }
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return fd_; }
    // Closes now so the caller can see close's result; fd_ becomes -1 so the destructor does not
    // close it a second time.
    int ferme()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// Writes the whole buffer, going on after an interruption: 0, or the system's error number.
int ecrit_tout(int fd, std::string_view s)
{
    while (!s.empty()) {
        // A short write is normal (a pipe, a signal); the loop resumes from where the last write
        // stopped.
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that accepts nothing would loop forever, so it counts as an input/output error.
        if (n == 0)
            return EIO;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// 62 characters that any file system accepts in a name; prefixe_et_six checks suffixes against the
// same set.
constexpr std::string_view alphabet_aleatoire = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Six characters a file name may hold, drawn at random.
std::string six_aleatoires()
{
    // Seeded once per thread from random_device; thread_local keeps threads from sharing one
    // generator's state.
    thread_local std::mt19937_64 generateur{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> tirage(0, alphabet_aleatoire.size() - 1);
    std::string r;
    for (int i = 0; i < 6; ++i)
        r += alphabet_aleatoire[tirage(generateur)];
    return r;
}

// A new file beside a destination, open for writing, under a name no other file has; removed
// when the object goes unless it was put in place.
class Temporaire {
public:
    // `prefixe` (a path) followed by six random characters, or by "PID.N" with the first N free.
    Temporaire(const std::string& prefixe, bool du_processus, unsigned mode)
    {
        // Up to 100 names are tried; only EEXIST moves on. With du_processus and pid 1234 the
        // names are prefix + "1234.0", "1234.1"... so the first free N is taken.
        for (int essai = 0; essai < 100 && fd_ < 0; ++essai) {
            chemin_ =
                prefixe + (du_processus ? std::to_string(::getpid()) + "." + std::to_string(essai) : six_aleatoires());
            fd_ = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            // Any error other than an existing name (no rights, full disk) will not change with
            // another name, so it stops at once.
            if (fd_ < 0 && errno != EEXIST) {
                erreur_ = errno;
                return;
            }
        }
        // All 100 names were taken; EEXIST is stored so that erreur() is non-zero.
        if (fd_ < 0)
            erreur_ = EEXIST;
    }
    ~Temporaire()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // Only a file this object created is removed: when erreur_ is set no file was made, and
        // the name may be someone else's.
        if (erreur_ == 0 && !en_place_)
            ::unlink(chemin_.c_str());
    }
    Temporaire(const Temporaire&) = delete;
    Temporaire& operator=(const Temporaire&) = delete;

    int fd() const { return fd_; }
    // Why the file could not be made: the system's error number, or 0.
    int erreur() const { return erreur_; }
    const std::string& chemin() const { return chemin_; }

    // Flushes the file to the disk, closes it, renames it over `destination` and flushes the
    // folder: 0, or the system's error number.
    int met_en_place(const std::string& destination)
    {
        // The data must reach the disk before the rename, or a crash could leave the new name
        // pointing at an empty file.
        if (::fsync(fd_) != 0)
            return errno;
        const int fd = fd_;
        // fd_ is cleared before closing so the destructor never closes it again, even when close
        // fails.
        fd_ = -1;
        // When the rename fails, en_place_ stays false and the destructor removes the temporary.
        if (::close(fd) != 0 || ::rename(chemin_.c_str(), destination.c_str()) != 0)
            return errno;
        en_place_ = true;
        // Flushing the folder makes the rename itself durable; the outcome of that flush does not
        // change the return value.
        if (const int dossier = ::open(dossier_parent(destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            dossier >= 0) {
            ::fsync(dossier);
            ::close(dossier);
        }
        return 0;
    }

private:
    std::string chemin_;
    int fd_ = -1;
    int erreur_ = 0;
    bool en_place_ = false;
};

// A descriptor of the folder, opened one level at a time from the root without following
// a link; -1 when a level is a link, is missing, or the path is relative or climbs "..".
int ouvre_sans_lien(const std::string& chemin)
{
    // A relative path cannot be walked from the root, so it is refused.
    if (chemin.empty() || chemin.front() != '/')
        return -1;
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& niveau : niveaux_chemin(chemin)) {
        if (fd < 0)
            break;
        const int suivant =
            niveau == ".." ? -1 : ::openat(fd, niveau.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        // The previous level's descriptor is closed before moving on, so only the last level's
        // stays open; for "/" alone the root's own descriptor is returned.
        fd = suivant;
    }
    return fd;
}

const char* const pas_ordinaire = "ce n'est pas un fichier ordinaire";

// Opens a regular file for reading without ever waiting: what is not a regular file is
// refused before it is opened (a pipe would block, a device could act), and checked again
// once open. -1 with `erreur` the system's error, or 0 when the file is not regular
// (`st` then says what it is).
int ouvre_ordinaire(const std::string& chemin, bool sans_lien, struct stat& st, int& erreur)
{
    erreur = 0;
    if ((sans_lien ? ::lstat(chemin.c_str(), &st) : ::stat(chemin.c_str(), &st)) != 0) {
        erreur = errno;
        return -1;
    }
    // A non-regular file returns -1 with erreur still 0, which tells callers "not regular" apart
    // from a system failure.
    if (!S_ISREG(st.st_mode))
        return -1;
    // O_NONBLOCK keeps the open from waiting when a pipe replaced the file after the check;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (sans_lien ? O_NOFOLLOW : 0));
    if (fd < 0) {
        erreur = errno;
        return -1;
    }
    // Checks again on the open descriptor: the path may have been swapped between stat and open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        erreur = S_ISREG(st.st_mode) ? errno : 0;
        ::close(fd);
        return -1;
    }
    // A regular file reads the same either way; later reads may wait for a slow disk.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

constexpr std::string_view prefixe_copie = ".inst-";

} // namespace

// The copy goes to the temporary first, so the destination is replaced whole or not at all.
ResultatFichier copier_fichier_suivi(const std::string& source, const std::string& destination,
                                     const std::function<bool(const std::string&)>& avant, std::string* raison)
{
    const auto echec = [&](int e) { return echec_de(e, raison); };
    struct stat st { };
    int e = 0;
    // sans_lien is true: a link at the source is never followed, so only the file itself is
    // copied.
    Descripteur in(ouvre_ordinaire(source, true, st, e));
    if (in.get() < 0) {
        // ELOOP comes from O_NOFOLLOW when a link appeared between lstat and open; it is reported
        // as a link like the lstat case.
        if (e != 0 && e != ELOOP)
            return echec(e);
        if (raison)
            *raison = S_ISLNK(st.st_mode) || e == ELOOP ? "c'est un lien symbolique" : pas_ordinaire;
        return ResultatFichier::echec;
    }

    // The temporary is 0600 while being filled; the source's permission bits are set only once all
    // bytes are written.
    Temporaire tmp(joindre(dossier_parent(destination), std::string(prefixe_copie)), false, 0600);
    if (tmp.fd() < 0)
        return echec(tmp.erreur());
    // When `avant` refuses, returning lets Temporaire's destructor remove the file it made.
    if (avant && !avant(tmp.chemin()))
        return ResultatFichier::echec;
    char tampon[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return echec(errno);
        }
        if (n == 0)
            break;
        if (const int erreur = ecrit_tout(tmp.fd(), std::string_view(tampon, static_cast<std::size_t>(n))))
            return echec(erreur);
    }
    // Access and modification times are copied; fchmod carries only the 0777 bits, so set-id and
    // sticky bits of the source are not copied.
    const struct timespec temps[2] = {st.st_atim, st.st_mtim};
    if (::fchmod(tmp.fd(), st.st_mode & 0777) != 0 || ::futimens(tmp.fd(), temps) != 0)
        return echec(errno);
    if (const int erreur = tmp.met_en_place(destination))
        return echec(erreur);
    return ResultatFichier::ok;
}

namespace {

// A prefix followed by exactly six characters of the random suffixes' alphabet.
bool prefixe_et_six(const std::string& nom, std::string_view prefixe)
{
    // The length test comes first: ".inst-abcdef" matches, ".inst-abcdefg" or ".inst-abc" do not.
    return nom.size() == prefixe.size() + 6 && nom.starts_with(prefixe)
        && std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(prefixe.size()), nom.end(),
                       [](char c) { return alphabet_aleatoire.find(c) != std::string_view::npos; });
}

} // namespace

bool nom_temporaire_de_copie(const std::string& nom)
{
    return prefixe_et_six(nom, prefixe_copie);
}

bool nom_temporaire_de(const std::string& chemin, const std::string& nom)
{
    return prefixe_et_six(nom, prefixe_temporaire(chemin));
}

bool lire_par_blocs(const std::string& chemin, const std::function<void(std::string_view)>& bloc)
{
    struct stat st { };
    int e = 0;
    Descripteur fd(ouvre_ordinaire(chemin, true, st, e));
    if (fd.get() < 0)
        return false;
    char tampon[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bloc(std::string_view(tampon, static_cast<std::size_t>(n)));
    }
}

std::optional<Droits> droits(const std::string& chemin)
{
    struct stat st { };
    if (::lstat(chemin.c_str(), &st) != 0)
        return std::nullopt;
    // Device and inode identify the object itself, so a later comparison can tell whether
    // something else was put at the same path.
    return Droits{st.st_uid, st.st_gid, st.st_mode & 07777, st.st_dev, st.st_ino};
}

std::uint32_t utilisateur_courant()
{
    return ::geteuid();
}

std::string nom_utilisateur(std::uint32_t uid)
{
    const passwd* p = ::getpwuid(uid);
    // A uid the system cannot name, such as 1005 with no entry, becomes "1005".
    return p && p->pw_name ? std::string(p->pw_name) : std::to_string(uid);
}

bool groupe_prive(std::uint32_t gid)
{
    const passwd* p = ::getpwuid(::geteuid());
    if (!p || p->pw_gid != gid)
        return false;
    const std::string nom = p->pw_name ? p->pw_name : "";
    const group* g = ::getgrgid(gid);
    // A private group: it is the user's primary group, it bears the user's name, and its member
    // list is empty or absent.
    return g && g->gr_name && nom == g->gr_name && (!g->gr_mem || !g->gr_mem[0]);
}

std::optional<EtatFichier> etat_fichier(const std::string& chemin)
{
    struct stat st { };
    if (::lstat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Example: 2 seconds and 5 nanoseconds give 2000000005.
    return EtatFichier{static_cast<std::uint64_t>(st.st_size),
                       static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool ouvert_aux_autres(const std::string& chemin)
{
    std::string niveau = "/";
    std::vector<std::string> niveaux = niveaux_chemin(chemin);
    for (std::size_t i = 0;; ++i) {
        struct stat st { };
        // A level that cannot be read ends the walk with true: only levels that exist are judged.
        if (::stat(niveau.c_str(), &st) != 0)
            return true;
        // Others need the execute bit on each folder to pass through; a non-folder on the way also
        // gives false.
        if (!S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0)
            return false;
        // Example "/opt/x": "/", "/opt" and "/opt/x" are checked, then i equals the level count
        // and the path is open.
        if (i == niveaux.size())
            return true;
        niveau = joindre(niveau, niveaux[i]);
    }
}

Verrou::Verrou(const std::string& chemin, bool attendre, bool suivre_lien)
{
    // O_NONBLOCK keeps the open of a pipe or device from waiting; flock works on a read-only
    // descriptor.
    const int fd =
        ::open(chemin.c_str(), O_RDONLY | (suivre_lien ? 0 : O_NOFOLLOW) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    int r;
    // Only a waiting lock is retried after a signal; without `attendre`, LOCK_NB returns at once.
    while ((r = ::flock(fd, LOCK_EX | (attendre ? 0 : LOCK_NB))) != 0 && attendre && errno == EINTR) { }
    if (r != 0) {
        // EWOULDBLOCK means another holder; occupe() lets the caller tell it from a failed lock.
        occupe_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

Verrou::~Verrou()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Lecture lire_fichier(const std::string& chemin, bool sans_lien, std::size_t taille_max)
{
    Lecture l;
    struct stat st { };
    int e = 0;
    Descripteur fd(ouvre_ordinaire(chemin, sans_lien, st, e));
    if (fd.get() < 0) {
        l.erreur = e;
        // A missing file or a missing folder on the way both count as absent; other system errors
        // leave etat at its default, erreur.
        if (e == ENOENT || e == ENOTDIR)
            l.etat = EtatLecture::absent;
        else if (e == 0)
            l.etat = S_ISDIR(st.st_mode) ? EtatLecture::dossier : EtatLecture::pas_ordinaire;
        else if (e == ELOOP && sans_lien)
            l.etat = EtatLecture::pas_ordinaire;
        return l;
    }
    // The size from fstat decides before anything is read, so a huge file costs no memory.
    if (static_cast<std::uintmax_t>(st.st_size) > taille_max) {
        l.etat = EtatLecture::trop_grand;
        return l;
    }
    // Room for the whole file and one byte more, which shows the end; a file that grows while it
    // is read gets more room.
    std::string& o = l.octets;
    o.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t lu = 0;
    for (;;) {
        // The buffer is full: either the file grew past its stat size, or the extra byte was
        // filled. Example: size 10, buffer 11; 10 bytes read, then read returns 0 and the loop
        // ends with lu 10.
        if (lu == o.size()) {
            if (lu > taille_max)
                break;
            // Doubling keeps growth linear; reading stops once more than taille_max bytes are
            // held.
            o.resize(2 * lu);
        }
        const ssize_t n = ::read(fd.get(), o.data() + lu, o.size() - lu);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            l.erreur = errno;
            o.clear();
            return l;
        }
        if (n == 0)
            break;
        lu += static_cast<std::size_t>(n);
    }
    // A file that grew past the limit during the read is refused like one already too large.
    if (lu > taille_max) {
        o.clear();
        l.etat = EtatLecture::trop_grand;
        return l;
    }
    o.resize(lu);
    l.etat = EtatLecture::ok;
    return l;
}

std::string prefixe_temporaire(const std::string& chemin)
{
    // Example: "/home/u/Villes.txt" gives ".Villes.txt.", a hidden name in the same folder.
    return "." + nom_fichier(chemin) + ".";
}

TamponFichier::TamponFichier(int fd)
    : fd_(fd)
{
    // The put area is the whole fixed buffer; overflow is called only when it is full.
    setp(tampon_, tampon_ + sizeof tampon_);
}

TamponFichier::int_type TamponFichier::overflow(int_type c)
{
    // vide writes out the full buffer; on failure eof makes the stream set badbit.
    if (!vide())
        return traits_type::eof();
    // The character that did not fit goes first into the emptied buffer.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TamponFichier::sync()
{
    // std::ostream::flush calls this; -1 marks the stream bad when the write failed.
    return vide() ? 0 : -1;
}

bool TamponFichier::vide()
{
    // After the first error nothing more is written, but the first error number is kept.
    if (erreur_ == 0)
        erreur_ = ecrit_tout(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    // The buffer is reset even after an error, so later output is dropped instead of piling up.
    setp(tampon_, tampon_ + sizeof tampon_);
    return erreur_ == 0;
}

namespace {

// ecrire_atomiquement's steps, the content written into the temporary by `ecrit` (0, or the
// system's error number).
int ecrit_atomiquement(const std::string& chemin, const std::function<int(int fd)>& ecrit,
                       const ManiereEcriture& maniere)
{
    struct stat st { };
    // Without fixed permissions, an existing file's mode and owner are kept; stat follows a link,
    // so the mode is that of the file it points to.
    const bool garde = !maniere.droits && ::stat(chemin.c_str(), &st) == 0;
    // 0600 whenever a final mode is set afterwards, so the content is never open wider while it is
    // being written; a new file gets 0666 within the umask.
    Temporaire tmp(joindre(dossier_parent(chemin), prefixe_temporaire(chemin)), maniere.temporaire_du_processus,
                   maniere.droits || garde ? 0600 : 0666);
    if (tmp.fd() < 0)
        return tmp.erreur();
    if (const int e = ecrit(tmp.fd()))
        return e;
    if (maniere.droits && ::fchmod(tmp.fd(), *maniere.droits & 07777) != 0)
        return errno;
    if (garde) {
        if (::fchmod(tmp.fd(), st.st_mode & 07777) != 0)
            return errno;
        // The owner is kept where the system allows it (an administrator writing a user's file);
        // elsewhere the new file is the writer's.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(tmp.fd(), st.st_uid, st.st_gid) != 0
            && errno != EPERM)
            return errno;
    }
    // Every earlier return leaves the temporary to its destructor, which removes it.
    return tmp.met_en_place(chemin);
}

} // namespace

int ecrire_atomiquement(const std::string& chemin, std::string_view octets, const ManiereEcriture& maniere)
{
    // The lambda holds only a view of `octets`; it is used before this call returns.
    return ecrit_atomiquement(
        chemin, [octets](int fd) { return ecrit_tout(fd, octets); }, maniere);
}

int ecrire_atomiquement_en_flux(const std::string& chemin, const std::function<void(std::ostream&)>& produit,
                                const ManiereEcriture& maniere)
{
    return ecrit_atomiquement(
        chemin,
        [&produit](int fd) {
            // The stream writes straight into the temporary through this buffer; if `produit`
            // throws, the exception leaves through ecrit_atomiquement and the temporary is
            // removed.
            TamponFichier tampon(fd);
            std::ostream flux(&tampon);
            produit(flux);
            flux.flush();
            // A write error takes precedence; a stream that `produit` left in a failed state with
            // no write error becomes EIO.
            return tampon.erreur() != 0 ? tampon.erreur() : flux ? 0 : EIO;
        },
        maniere);
}

ResultatFichier ecrire_fichier(const std::string& chemin, const std::string& octets, unsigned droits,
                               std::string* raison)
{
    // `{droits}` fills ManiereEcriture::droits, so the new file always gets these permissions and
    // never keeps the old owner.
    if (const int e = ecrire_atomiquement(chemin, octets, {droits}))
        return echec_de(e, raison);
    return ResultatFichier::ok;
}

std::string cible_des_liens(const std::string& chemin)
{
    std::filesystem::path p = chemin;
    std::error_code ec;
    // At most 40 links are followed; a longer chain is treated as a loop and gives an empty path.
    for (int i = 0; i < 40; ++i) {
        // A path that does not exist is not a link either, so a link to a file not yet made
        // resolves to that file's path.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)))
            return p.string();
        const std::filesystem::path lien = std::filesystem::read_symlink(p, ec);
        if (ec)
            return {};
        // A relative target is taken from the link's own folder: link "/a/b" pointing to "c" gives
        // "/a/c".
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    return {};
}

Nature nature(const std::string& chemin)
{
    struct stat st { };
    // lstat: a link is reported as a link, never as what it points to.
    if (::lstat(chemin.c_str(), &st) != 0)
        return Nature::rien;
    if (S_ISLNK(st.st_mode))
        return Nature::lien;
    if (S_ISDIR(st.st_mode))
        return Nature::dossier;
    return S_ISREG(st.st_mode) ? Nature::fichier : Nature::autre;
}

std::string texte_erreur(int erreur)
{
    switch (erreur) {
    case ENOENT:
        return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM:
        return "accès refusé";
    case ENOSPC:
    case EDQUOT:
        return "disque plein";
    case EROFS:
        return "disque en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case EIO:
        return "erreur d'entrée-sortie";
    case ELOOP:
        return "lien symbolique";
    case ENAMETOOLONG:
        return "nom trop long";
    case EEXIST:
        return "existe déjà";
    case EBUSY:
        return "en cours d'utilisation";
    case EFBIG:
        return "fichier trop grand";
    default:
        // An unlisted number is shown as itself, such as "erreur système 28".
        return "erreur système " + std::to_string(erreur);
    }
}

ResultatFichier creer_dossier(const std::string& chemin, std::string* raison)
{
    if (::mkdir(chemin.c_str(), 0755) == 0)
        return ResultatFichier::ok;
    // EEXIST is success only when the name is a folder (a link to one counts); a file there is a
    // failure.
    if (errno == EEXIST && dossier_existe(chemin))
        return ResultatFichier::ok;
    return echec_de(errno, raison);
}

bool creer_dossiers(const std::string& chemin)
{
    std::error_code ec;
    // The error code is ignored; whether a folder stands there afterwards decides the result.
    std::filesystem::create_directories(chemin, ec);
    return dossier_existe(chemin);
}

bool dossier_existe(const std::string& chemin)
{
    struct stat st { };
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fichier_ordinaire(const std::string& chemin)
{
    struct stat st { };
    const std::string nom = nom_fichier(chemin);
    // The dot test also drops "." and ".."; stat follows links, so a link to a regular file
    // counts.
    return !nom.empty() && nom.front() != '.' && ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::int64_t> date_modification(const std::string& chemin)
{
    struct stat st { };
    if (::stat(chemin.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

bool supprimer_fichier(const std::string& chemin)
{
    struct stat st { };
    if (::lstat(chemin.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(chemin.c_str()) == 0;
}

bool supprimer_dossier_vide(const std::string& chemin)
{
    // rmdir itself fails on a folder that is not empty, so nothing inside is ever removed.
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
    // readdir returns entries in no set order; sorting keeps the listing stable.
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
    // From here the DIR owns fd, and closedir closes it; only when fdopendir fails is fd closed
    // here.
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> r;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        struct stat st { };
        // fstatat works relative to the folder already opened, and AT_SYMLINK_NOFOLLOW keeps links
        // out of the list.
        if (!nom.empty() && nom.front() != '.' && ::fstatat(fd, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            r.push_back(nom);
    }
    ::closedir(d);
    std::sort(r.begin(), r.end());
    return r;
}

bool supprimer_du_dossier(const std::string& dossier, const std::string& nom)
{
    // The name must be a single level, so the deletion cannot leave the folder that was checked.
    if (nom.empty() || nom == "." || nom == ".." || nom.find('/') != std::string::npos)
        return false;
    Descripteur d(ouvre_sans_lien(dossier));
    struct stat st { };
    // Both the check and unlinkat use the descriptor held open, so the file removed is in the same
    // folder that was reached without links.
    return d.get() >= 0 && ::fstatat(d.get(), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
        && ::unlinkat(d.get(), nom.c_str(), 0) == 0;
}

bool racine_systeme_fichiers(const std::string& chemin)
{
    struct stat ici {
    }, parent{};
    if (::stat(chemin.c_str(), &ici) != 0 || ::stat((chemin + "/..").c_str(), &parent) != 0)
        return false;
    // A different device than the parent's means a mount point; the same inode as ".." happens
    // only at "/".
    return ici.st_dev != parent.st_dev || ici.st_ino == parent.st_ino;
}

std::string joindre(const std::string& dossier, const std::string& nom)
{
    if (nom.empty())
        return dossier;
    // Example: "/" and "a" give "/a"; "/x" and "a" give "/x/a".
    if (!dossier.empty() && dossier.back() == '/')
        return dossier + nom;
    return dossier + "/" + nom;
}

std::vector<std::string> niveaux_chemin(const std::string& chemin)
{
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (debut < chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string::npos)
            fin = chemin.size();
        std::string niveau = chemin.substr(debut, fin - debut);
        debut = fin + 1;
        // Example "/a//./b/" gives "a" and "b"; ".." is kept as a level.
        if (!niveau.empty() && niveau != ".")
            r.push_back(std::move(niveau));
    }
    return r;
}

std::string nom_fichier(const std::string& chemin)
{
    const auto p = chemin.find_last_of('/');
    // A path ending in "/" gives an empty name: "/a/" gives "".
    return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

std::string dossier_parent(const std::string& chemin)
{
    const auto p = chemin.find_last_of('/');
    if (p == std::string::npos)
        return ".";
    // "/x" gives "/", "x" gives ".", "/a/b" gives "/a".
    return p == 0 ? "/" : chemin.substr(0, p);
}

} // namespace orbilune::plateforme
