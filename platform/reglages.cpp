#include "platform/reglages.h"

#include "platform/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <cstdio>
#include <utility>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

namespace {

char minuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool egal_sans_casse(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return minuscule(x) == minuscule(y); });
}

// The user's home: HOME, else the password database's (never the current folder).
fs::path dossier_maison()
{
    if (const char* h = std::getenv("HOME"); h && *h == '/')
        return h;
    long taille = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string tampon(taille > 0 ? static_cast<std::size_t>(taille) : 16384, '\0');
    passwd pw{};
    passwd* trouve = nullptr;
    if (::getpwuid_r(::getuid(), &pw, tampon.data(), tampon.size(), &trouve) == 0 && trouve && trouve->pw_dir
        && *trouve->pw_dir == '/')
        return trouve->pw_dir;
    return {};
}

// XDG_CONFIG_HOME when it holds an absolute path, else ~/.config; empty without a home.
fs::path dossier_configuration()
{
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        return x;
    const fs::path maison = dossier_maison();
    return maison.empty() ? fs::path() : maison / ".config";
}

// Values are kept on one line: backslash and line breaks are escaped.
std::string echappe(std::string_view s)
{
    std::string r;
    for (char c : s) {
        if (c == '\\')
            r += "\\\\";
        else if (c == '\n')
            r += "\\n";
        else if (c == '\r')
            r += "\\r";
        else
            r += c;
    }
    return r;
}

std::string desechappe(std::string_view s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            r += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::string_view sans_retour(std::string_view l)
{
    if (!l.empty() && l.back() == '\r')
        l.remove_suffix(1);
    return l;
}

bool ligne_de_section(std::string_view l)
{
    l = sans_retour(l);
    return l.size() >= 2 && l.front() == '[' && l.back() == ']';
}

std::string_view nom_de_section(std::string_view l)
{
    l = sans_retour(l);
    return l.substr(1, l.size() - 2);
}

// "key=value" outside a comment; a line before any section does not count.
bool ligne_de_cle(std::string_view l)
{
    l = sans_retour(l);
    return !l.empty() && l[0] != ';' && l[0] != '#' && !ligne_de_section(l) && l.find('=') != std::string_view::npos;
}

std::string_view cle_brute(std::string_view l)
{
    return l.substr(0, l.find('='));
}

std::string_view valeur_brute(std::string_view l)
{
    return sans_retour(l).substr(l.find('=') + 1);
}

bool nom_sur(const std::string& s)
{
    return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos
        && s.find('\0') == std::string::npos && s.front() != '.';
}

// A settings file holds a few hundred bytes; one past 1 MB is garbage written in its place.
constexpr std::size_t taille_max_reglages = 1 << 20;

// Moves the file `c` aside as "NAME.endommage", else "NAME.endommage-2", "-3"...: an earlier one is
// never replaced. The new name, or empty when the file could not be moved.
std::string met_de_cote(const fs::path& c)
{
    for (int n = 1; n <= 100; ++n) {
        const std::string nom = c.string() + ".endommage" + (n == 1 ? "" : "-" + std::to_string(n));
        int r = ::renameat2(AT_FDCWD, c.c_str(), AT_FDCWD, nom.c_str(), RENAME_NOREPLACE);
        if (r != 0 && errno == EINVAL && ::link(c.c_str(), nom.c_str()) == 0) // a file system without it
            r = ::unlink(c.c_str());
        if (r == 0)
            return nom;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Removes what saves of `c` left when they were cut short (killed, stopped by a size limit): the
// temporary files of processes that are gone. Called under the folder's lock, so that no live save
// of this store has one in the making.
void supprime_restes(const fs::path& c)
{
    const std::string prefixe = prefixe_temporaire(c.string());
    std::error_code ec;
    for (fs::directory_iterator it(c.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        if (!nom.starts_with(prefixe))
            continue;
        // PID.N, both numbers.
        const std::string_view reste = std::string_view(nom).substr(prefixe.size());
        const auto point = reste.find('.');
        const auto chiffres = [](std::string_view t) {
            return !t.empty() && t.size() <= 10
                && std::all_of(t.begin(), t.end(), [](char x) { return x >= '0' && x <= '9'; });
        };
        if (point == std::string_view::npos || !chiffres(reste.substr(0, point)) || !chiffres(reste.substr(point + 1)))
            continue;
        // This process's own are leftovers too: its saves run one at a time, and each removes its file.
        const long pid = std::stol(std::string(reste.substr(0, point)));
        const bool vivant = pid != ::getpid() && pid > 0 && pid <= INT32_MAX
            && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!vivant && fs::is_regular_file(fs::symlink_status(it->path(), ec)))
            ::unlink(it->path().c_str());
    }
}

} // namespace

std::string fichier_reglages(const std::string& application)
{
    if (!nom_sur(application))
        return {};
    const fs::path dossier = dossier_configuration();
    if (dossier.empty())
        return {};
    return (dossier / application / "reglages.ini").string();
}

Reglages::Reglages(const std::string& application)
    : fichier_(fichier_reglages(application))
{
    if (fichier_.empty())
        return;
    lit_fichier(false);
    if (!trop_grand_)
        return;
    // An oversized file is moved aside under the lock that saves take, so that none writes it meanwhile.
    const fs::path c = cible_des_liens(fichier_);
    const Verrou verrou(c.parent_path().string(), true, true);
    lit_fichier(true);
}

// One read of the whole file. A missing file is an empty store; one past the size limit too once
// it is moved aside (only with the folder's lock held); any other failure (no right to read, a
// folder or a device in its place, an input/output error) makes the session refuse writes.
void Reglages::lit_fichier(bool verrou_tenu)
{
    contenu_.clear();
    textes_.clear();
    lignes_.clear();
    derniere_sans_saut_ = false;
    saut_ = "\n";
    modifie_ = false;
    Lecture lu = lire_fichier(fichier_, false, taille_max_reglages);
    trop_grand_ = lu.etat == EtatLecture::trop_grand;
    if (trop_grand_ && verrou_tenu) {
        mis_de_cote_ = met_de_cote(cible_des_liens(fichier_));
        illisible_ = mis_de_cote_.empty();
        return;
    }
    if (lu.etat != EtatLecture::ok) {
        illisible_ = lu.etat != EtatLecture::absent;
        return;
    }
    contenu_ = std::move(lu.octets);

    const std::string_view c(contenu_);
    lignes_.reserve(static_cast<std::size_t>(std::count(c.begin(), c.end(), '\n')) + 1);
    bool dans_section = false;
    for (std::size_t debut = 0; debut < c.size();) {
        const std::size_t fin = std::min(c.find('\n', debut), c.size());
        Ligne l{c.substr(debut, fin - debut)};
        l.section = ligne_de_section(l.texte);
        dans_section = dans_section || l.section;
        l.cle = dans_section && ligne_de_cle(l.texte);
        lignes_.push_back(l);
        derniere_sans_saut_ = fin == c.size();
        debut = fin + 1;
    }
    if (!lignes_.empty() && lignes_.front().texte.ends_with('\r'))
        saut_ = "\r\n";
}

// The line of the first key `cle` in a section `section`, or the number of lines.
std::size_t Reglages::cherche_cle(const std::string& section, const std::string& cle) const
{
    bool dans = false;
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        const Ligne& l = lignes_[i];
        if (l.section)
            dans = egal_sans_casse(nom_de_section(l.texte), section);
        else if (dans && l.cle && egal_sans_casse(desechappe(cle_brute(l.texte)), cle))
            return i;
    }
    return lignes_.size();
}

std::string Reglages::lire(const std::string& section, const std::string& cle, const std::string& defaut) const
{
    const std::size_t i = cherche_cle(section, cle);
    return i < lignes_.size() ? desechappe(valeur_brute(lignes_[i].texte)) : defaut;
}

void Reglages::remplace(std::size_t i, std::string texte)
{
    lignes_[i].texte = textes_.emplace_back(std::move(texte));
}

void Reglages::insere(std::size_t i, std::string texte, bool section, bool cle)
{
    // A line added after a last line without a break gives it one.
    if (i == lignes_.size() && derniere_sans_saut_) {
        derniere_sans_saut_ = false;
        if (saut_ == "\r\n" && !lignes_.back().texte.ends_with('\r'))
            remplace(lignes_.size() - 1, std::string(lignes_.back().texte) + "\r");
    }
    const Ligne l{textes_.emplace_back(std::move(texte)), section, cle};
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(i), l);
}

bool Reglages::ecrire(const std::string& section, const std::string& cle, const std::string& valeur)
{
    if (fichier_.empty() || illisible_) {
        probleme_ = true;
        return false;
    }
    // A section or key that would not read back as itself.
    if (section.empty() || section.find_first_of("[]\n\r") != std::string::npos || cle.empty()
        || cle.find('=') != std::string::npos || cle[0] == ';' || cle[0] == '#' || cle[0] == '[')
        return false;
    if (!applique(section, cle, valeur))
        return true;
    // One change a key: the last value counts.
    const auto meme = std::find_if(changements_.begin(), changements_.end(), [&](const Changement& c) {
        return egal_sans_casse(c.section, section) && egal_sans_casse(c.cle, cle);
    });
    if (meme != changements_.end())
        meme->valeur = valeur;
    else
        changements_.push_back({section, cle, valeur});
    return true;
}

// Sets a key in the lines read; false when it already held that value.
bool Reglages::applique(const std::string& section, const std::string& cle, const std::string& valeur)
{
    const std::string retour = saut_ == "\r\n" ? "\r" : "";
    const std::size_t i = cherche_cle(section, cle);
    if (i < lignes_.size()) {
        if (desechappe(valeur_brute(lignes_[i].texte)) == valeur)
            return false;
        // The key keeps its spelling and the line its ending.
        const std::string_view t = lignes_[i].texte;
        remplace(i, std::string(cle_brute(t)) + "=" + echappe(valeur) + (t.ends_with('\r') ? "\r" : ""));
        modifie_ = true;
        return true;
    }
    // A new key goes after the last key of the first section of that name, or right after its
    // header; without such a section, in a new one at the end of the file, after a blank line.
    std::optional<std::size_t> ou;
    for (std::size_t k = 0; k < lignes_.size() && !ou; ++k) {
        if (!lignes_[k].section || !egal_sans_casse(nom_de_section(lignes_[k].texte), section))
            continue;
        ou = k + 1;
        for (std::size_t j = k + 1; j < lignes_.size() && !lignes_[j].section; ++j)
            if (lignes_[j].cle)
                ou = j + 1;
    }
    if (!ou) {
        if (!lignes_.empty() && !sans_retour(lignes_.back().texte).empty())
            insere(lignes_.size(), retour, false, false);
        insere(lignes_.size(), "[" + section + "]" + retour, true, false);
        ou = lignes_.size();
    }
    insere(*ou, echappe(cle) + "=" + echappe(valeur) + retour, false, true);
    modifie_ = true;
    return true;
}

Enregistrement Reglages::enregistrer()
{
    if (illisible_ || lecture_seule_) {
        probleme_ = true;
        return Enregistrement::refuse;
    }
    if (changements_.empty())
        return Enregistrement::rien_a_faire;
    const fs::path c = fichier_.empty() ? fs::path() : fs::path(cible_des_liens(fichier_));
    if (c.empty()) {
        probleme_ = true;
        return Enregistrement::echec;
    }
    std::error_code ec;
    fs::create_directories(c.parent_path(), ec);
    // The folder's lock, held while the save reads, changes and writes the file; other programs
    // saving wait their turn.
    const Verrou verrou(c.parent_path().string(), true, true);

    // The file as it stands now, with this session's changes on it.
    lit_fichier(true);
    struct stat st { };
    if (!illisible_ && ::stat(c.c_str(), &st) == 0)
        lecture_seule_ = (st.st_mode & 0222) == 0 || (::access(c.c_str(), W_OK) != 0 && errno == EACCES);
    if (illisible_ || lecture_seule_) {
        probleme_ = true;
        return Enregistrement::refuse;
    }
    for (const Changement& k : changements_)
        applique(k.section, k.cle, k.valeur);
    if (!modifie_) {
        changements_.clear();
        return Enregistrement::rien_a_faire;
    }
    std::string contenu;
    contenu.reserve(contenu_.size() + 256);
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        contenu += lignes_[i].texte;
        if (i + 1 < lignes_.size() || !derniere_sans_saut_)
            contenu += '\n';
    }
    supprime_restes(c);
    // The new file keeps the target's mode and owner; its temporary names this process, so that
    // a save cut short leaves a file the next one can tell and remove.
    erreur_ = ecrire_atomiquement(c.string(), contenu, {std::nullopt, true});
    if (erreur_ != 0) {
        probleme_ = true;
        return Enregistrement::echec; // the changes stay, for the next save
    }
    changements_.clear();
    modifie_ = false;
    return Enregistrement::fait;
}

std::string Reglages::mis_de_cote_a_signaler()
{
    return std::exchange(mis_de_cote_, std::string());
}

bool Reglages::a_signaler()
{
    if (!probleme_ || signale_)
        return false;
    signale_ = true;
    return true;
}

std::string lire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                         const std::string& defaut)
{
    return Reglages(application).lire(section, cle, defaut);
}

bool ecrire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                    const std::string& valeur)
{
    Reglages r(application);
    if (!r.ecrire(section, cle, valeur))
        return false;
    const Enregistrement e = r.enregistrer();
    return e == Enregistrement::fait || e == Enregistrement::rien_a_faire;
}

bool supprimer_reglages(const std::string& application)
{
    const std::string f = fichier_reglages(application);
    if (f.empty())
        return false;
    std::error_code ec;
    fs::remove(f, ec);
    const fs::path dossier = fs::path(f).parent_path();
    if (fs::is_directory(dossier, ec) && fs::is_empty(dossier, ec))
        fs::remove(dossier, ec);
    return !fs::exists(fs::symlink_status(f, ec));
}

} // namespace orbilune::plateforme
