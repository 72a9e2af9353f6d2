/*
 * Turns the bytes of Install.inf into the text the reader searches, then pulls the description's
 * keys out of it. decode_inf makes each line UTF-8, and lire_fichier_inf rejoins the lines with CR
 * LF. cherche_cle finds each key by plain search from just past its section header, and counts
 * characters rather than bytes wherever a position meets the 16-bit limit. The remaining functions
 * turn the values read into numbers, counts, messages and path checks.
 */
#include "install/inf.h"

#include "kernel/nombres.h"
#include "platform/windows_1252.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orbilune::installateur {

namespace {

// True for a UTF-8 continuation byte (10xxxxxx), which never starts a character.
bool suite_utf8(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of the character that lies n characters after byte offset i.
std::size_t avance(const std::string& s, std::size_t i, std::size_t n)
{
    // Each step moves past one lead byte and all its continuation bytes. In "é=1", where é is two
    // bytes, avance(s, 0, 1) is 2.
    while (n > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && suite_utf8(s[i]))
            ++i;
        --n;
    }
    return i + n; // past the end: keeps counting so that a start beyond the text finds nothing
}

// Counts the lead bytes before byte `fin`, which is the number of characters there. "[Général]"
// has 11 bytes and 9 characters.
std::size_t nb_caracteres(const std::string& s, std::size_t fin)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < fin && i < s.size(); ++i)
        if (!suite_utf8(s[i]))
            ++n;
    return n;
}

// cles_fichiers[i] fills fichiers[i], and cles_systeme[i] fills fichiers_systeme[i].
const char* const cles_fichiers[15] = {"F1", "F2",  "F3",  "F4",  "F5",  "F6",  "F7", "F8",
                                       "F9", "F10", "F11", "F12", "F13", "F14", "F15"};
const char* const cles_systeme[8] = {"Fs1", "Fs2", "Fs3", "Fs4", "Fs5", "Fs6", "Fs7", "Fs8"};

} // namespace

std::string decode_inf(const std::string& octets)
{
    // Each line on its own: a stray Windows-1252 byte in one line leaves the others as they
    // are. CR and LF are the same bytes in both encodings.
    const std::size_t debut = octets.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    std::string r;
    r.reserve(octets.size() + octets.size() / 8);
    // Takes one line, then copies the whole run of CR and LF bytes after it unchanged. Blank lines
    // therefore pass through as separators, and a converted line never holds an end byte.
    for (std::size_t i = debut; i < octets.size();) {
        const std::size_t fin = std::min(octets.find_first_of("\r\n", i), octets.size());
        const std::string ligne = octets.substr(i, fin - i);
        r += plateforme::utf8_valide(ligne) ? ligne : plateforme::depuis_ansi(ligne);
        const std::size_t suite = octets.find_first_not_of("\r\n", fin);
        r.append(octets, fin, (suite == std::string::npos ? octets.size() : suite) - fin);
        i = suite == std::string::npos ? octets.size() : suite;
    }
    return r;
}

std::optional<std::string> lire_fichier_inf(const std::string& chemin, std::string* message)
{
    const auto lu = plateforme::lire_fichier(chemin, false, 1 << 22);
    if (lu.etat != plateforme::EtatLecture::ok) {
        if (message)
            *message = message_inf_illisible(lu.etat, lu.erreur);
        return std::nullopt;
    }
    const std::string texte = decode_inf(lu.octets);
    std::string r;
    r.reserve(texte.size() + texte.size() / 16 + 2);
    std::size_t debut = 0;
    // "a\nb\r\nc" becomes "a\r\nb\r\nc\r\n". A last line with no end gets one, and an empty text
    // stays empty.
    while (debut < texte.size()) {
        const std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) {
            r.append(texte, debut, std::string::npos).append("\r\n");
            break;
        }
        r.append(texte, debut, fin - debut).append("\r\n");
        // CR LF is one end, while a lone CR or LF is one end each, so "\n\r" makes two ends with
        // an empty line between them.
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    return r;
}

std::string message_inf_illisible(plateforme::EtatLecture etat, int erreur)
{
    const std::string debut = "Installation impossible, le fichier Install.INF ";
    // ok has no message. erreur falls through to the system's text for `erreur`.
    switch (etat) {
    case plateforme::EtatLecture::ok:
        return {};
    case plateforme::EtatLecture::absent:
        return debut + "est absent";
    case plateforme::EtatLecture::dossier:
        return debut + "ne peut pas être lu : c'est un dossier.";
    case plateforme::EtatLecture::pas_ordinaire:
        return debut + "ne peut pas être lu : ce n'est pas un fichier ordinaire.";
    case plateforme::EtatLecture::trop_grand:
        return debut + "ne peut pas être lu : il est trop grand.";
    case plateforme::EtatLecture::erreur:
        break;
    }
    return debut + "ne peut pas être lu : " + plateforme::texte_erreur(erreur) + ".";
}

std::string chemin_inf(const std::string& dossier_installateur)
{
    // A "/" is added only when missing, so an empty folder gives "/Install.inf".
    if (!dossier_installateur.empty() && dossier_installateur.back() == '/')
        return dossier_installateur + "Install.inf";
    return dossier_installateur + "/Install.inf";
}

namespace {

// The value of `cle`; `perdue` receives where its line starts when that line ends past the
// 32 767th character (npos otherwise).
std::string cherche_cle(const std::string& texte_inf, const std::string& section, const std::string& cle,
                        std::size_t& perdue)
{
    perdue = std::string::npos;
    const std::string h = "[" + section + "]";
    const std::size_t longueur_h = nb_caracteres(h, h.size());
    // Just past the header and the CR LF that ends its line; from near the start when absent.
    const std::size_t p = texte_inf.find(h);
    // When "[Général]" is found at byte p, the search starts at p + 11 bytes, then 2 more
    // characters for its CR LF. When it is absent, the search starts 10 characters in: its 9
    // characters plus one.
    const std::size_t debut =
        p == std::string::npos ? avance(texte_inf, 0, longueur_h + 1) : avance(texte_inf, p + h.size(), 2);
    // avance keeps counting past the end, so a text too short to hold the start gives "" without
    // any search.
    if (debut > texte_inf.size())
        return {};
    const std::string k = cle + "=";
    // Takes the first "cle=" at or after the start, wherever it lies, including in a later
    // section's line.
    const std::size_t q = texte_inf.find(k, debut);
    if (q == std::string::npos)
        return {};
    const std::size_t v = q + k.size();
    // The value runs to the next CR. Text with no CR after the key gives "".
    const std::size_t e = texte_inf.find('\r', v);
    // The line end's position is a 16-bit number: past 32 767 characters the value is lost.
    constexpr std::size_t limite = std::numeric_limits<std::int16_t>::max();
    if (e == std::string::npos)
        return {};
    // Bytes are tested first, since a text never has more characters than bytes; characters are
    // counted only past 32 767 bytes. A CR that is the 32 767th character still fits.
    if (e + 1 > limite && nb_caracteres(texte_inf, e) + 1 > limite) {
        perdue = q;
        return {};
    }
    return texte_inf.substr(v, e - v);
}

} // namespace

std::string lire_cle(const std::string& texte_inf, const std::string& section, const std::string& cle)
{
    // The lost position is dropped here, so a lost value simply reads as "".
    std::size_t perdue = 0;
    return cherche_cle(texte_inf, section, cle, perdue);
}

DescriptionInstallation lire_description(const std::string& texte_inf)
{
    const std::string general = "Général";
    DescriptionInstallation d;
    // The lost key named is the one whose line comes first: the long value, or the first
    // key pushed past the limit.
    std::size_t premiere_perdue = std::string::npos;
    // Every key goes through `lit`, which keeps the smallest lost position and its key.
    // d.cle_perdue therefore names the key lost earliest in the file, whatever order the keys are
    // read in.
    const auto lit = [&](const std::string& section, const std::string& cle) {
        std::size_t perdue = 0;
        std::string v = cherche_cle(texte_inf, section, cle, perdue);
        if (perdue < premiere_perdue) {
            premiere_perdue = perdue;
            d.cle_perdue = cle;
        }
        return v;
    };
    const std::string disque = lit(general, "DisqueInstallDéfaut");
    // Keeps the first whole UTF-8 character: "D" and "Dxyz" both give "D:", and an empty value
    // gives ":".
    d.disque = disque.substr(0, avance(disque, 0, 1)) + ":";
    d.repertoire = lit(general, "RépertoireInstallDéfaut");
    for (char& c : d.repertoire)
        if (c == '\\')
            c = '/';
    d.groupe = lit(general, "NomGroupeDéfaut");
    d.programme = lit(general, "Programme");
    d.nom_programme = lit(general, "NomProgramme");
    d.nom_aide = lit(general, "NomAide");
    d.espace_texte = lit(general, "EspaceRequis");
    for (int i = 0; i < 15; ++i)
        d.fichiers[i] = lit("Fichiers", cles_fichiers[i]);
    d.raccourci_web = lit(general, "RaccourciWEB");
    d.url_web = lit(general, "URLRaccourciWEB");
    d.nom_web = lit(general, "NomRaccourciWEB");
    for (int i = 0; i < 8; ++i)
        d.fichiers_systeme[i] = lit("FichiersSystem", cles_systeme[i]);
    d.info1 = lit(general, "Info1");
    d.info2 = lit(general, "Info2");
    return d;
}

std::string message_inf_occupe(const std::string& chemin)
{
    return "le fichier " + chemin
        + " est déjà utilisé par un autre installateur : réessayez quand il aura fini. Rien n'a été fait.";
}

std::string message_cle_perdue(const std::string& cle)
{
    return "le fichier Install.INF est refusé : la ligne de la clé « " + cle
        + " » finit au-delà du 32 767e caractère du fichier, sa valeur ne peut pas être lue.";
}

double normaliser_espace_requis(const std::string& valeur)
{
    // The unit must be the last two bytes, so "12Mo " with a trailing blank gives 0.
    if (valeur.size() < 2 || valeur.compare(valeur.size() - 2, 2, "Mo") != 0)
        return 0;
    // The number at the start of the text; blanks anywhere are skipped, "." is the decimal point.
    const NombreLu n = lit_nombre_en_tete(std::string_view(valeur).substr(0, valeur.size() - 2),
                                          {.blancs = " \t\n", .blancs_dedans = true, .exposants = "eEdD"});
    // Gives 0 when no number is found or when it is out of range.
    return n.trouve && !n.hors_limites ? n.valeur : 0;
}

void normaliser_espace_requis(DescriptionInstallation& d)
{
    d.espace_requis = normaliser_espace_requis(d.espace_texte);
}

void compter_fichiers(DescriptionInstallation& d)
{
    // Adds to whatever nb_fichiers already holds, so a second call counts every entry again.
    for (const auto& f : d.fichiers)
        if (!f.empty())
            d.nb_fichiers += 1;
    for (const auto& f : d.fichiers_systeme)
        if (!f.empty())
            d.nb_fichiers += 1;
}

bool nom_fichier_simple(const std::string& nom)
{
    // A NUL inside the string is refused too: any C-string use of the name would end there.
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string::npos
        && nom.find('\0') == std::string::npos;
}

bool dossier_relatif_sur(const std::string& dossier)
{
    if (dossier.find('\0') != std::string::npos)
        return false;
    if (!dossier.empty() && (dossier.front() == '/' || dossier.front() == '\\'))
        return false;
    std::size_t debut = 0;
    // Every piece between separators is checked, including the empty one after a trailing slash.
    // "a/../b" and "a\.." are refused; "a..b" and "" pass.
    while (debut <= dossier.size()) {
        std::size_t fin = dossier.find_first_of("/\\", debut);
        if (fin == std::string::npos)
            fin = dossier.size();
        if (dossier.compare(debut, fin - debut, "..") == 0)
            return false;
        debut = fin + 1;
    }
    return true;
}

std::string texte_nombre(double x)
{
    char tampon[40];
    // Uses the general form with 15 significant digits, then turns the point into a comma: 2.5
    // gives "2,5", 12 gives "12" and 1e20 gives "1e+20".
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 15).ptr;
    std::string s(tampon, fin);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

} // namespace orbilune::installateur
