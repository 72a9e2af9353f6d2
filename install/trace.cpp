/*
 * Reads and writes the installation record as tab-separated text, accepting versions 1 and 2 but
 * always writing version 2, and works out which folders an installation created and which of them
 * may go afterwards. lire_registre first checks ownership through refus_registre, then hands each
 * finished line to lire_ligne, which drops any unsound entry. places_possibles names the folders a
 * run may create, dossiers_absents finds the ones missing before it, noter_dossiers_crees records
 * those that then exist with their device and inode, and retirer_dossiers_crees removes them,
 * deepest first, after an uninstallation.
 */
#include "install/trace.h"

#include "install/empreinte.h"
#include "install/fichiers_raccourci.h"
#include "install/protection.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

// The record is text, one entry a line, its fields separated by tabs, the name last; the line
// "fin" closes it, so that a record cut short is known.
constexpr std::string_view entete_1 = "trace d'installation 1";
// Version 2 adds each file's folder and content hash and names folders by place and level; only a
// version 2 record ends with the closing line.
constexpr std::string_view entete = "trace d'installation 2";
constexpr std::string_view fin_registre = "fin";
// How far above a place's folder a recorded folder may lie; the reader rejects a larger level and
// place_du_dossier searches no further.
constexpr int niveaux_max = 16;

// The names written in the record; nom_lieu and lieu_nomme translate in both directions.
constexpr std::pair<Lieu, std::string_view> noms_lieux[] = {
    {Lieu::installation, "installation"}, {Lieu::systeme, "systeme"}, {Lieu::systeme_jumeau, "systeme32"}};

std::string_view nom_lieu(Lieu l)
{
    for (const auto& [lieu, nom] : noms_lieux)
        if (lieu == l)
            return nom;
    return {};
}

std::optional<Lieu> lieu_nomme(const std::string& s)
{
    for (const auto& [lieu, nom] : noms_lieux)
        if (nom == s)
            return lieu;
    return std::nullopt;
}

// Splits into at most n fields, and the last one keeps the rest of the line, tabs included. With n
// = 6, "fichier\tsysteme\t12\t34\t-\ta\tb" gives a last field of "a\tb". A line with fewer tabs
// gives fewer fields, which callers check by size.
std::vector<std::string> champs(const std::string& ligne, std::size_t n)
{
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (r.size() + 1 < n) {
        const auto tab = ligne.find('\t', debut);
        if (tab == std::string::npos)
            break;
        r.push_back(ligne.substr(debut, tab - debut));
        debut = tab + 1;
    }
    r.push_back(ligne.substr(debut));
    return r;
}

template <typename T> bool nombre(const std::string& s, T& x)
{
    // The whole string must be the number: "12" succeeds, while "12 ", "" and an overflow fail.
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), x);
    return e == std::errc() && p == s.data() + s.size();
}

// A name the record may hold: a plain file name, which is neither the record nor one of its temporaries.
bool nom_permis(const std::string& nom)
{
    // Names starting with "." + nom_registre + "." are refused as well, so no entry can make
    // removal or a check touch the record or its temporaries.
    return nom_fichier_simple(nom) && nom != nom_registre && !nom.starts_with(std::string(".") + nom_registre + ".");
}

// A place's name: letters and "_" only, so that it can never be a path.
bool nom_de_place(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos;
}

std::size_t profondeur(const std::string& chemin)
{
    // Depth is the count of slashes; it only orders folders deepest first.
    return static_cast<std::size_t>(std::count(chemin.begin(), chemin.end(), '/'));
}

bool vide(const std::string& dossier)
{
    std::error_code ec;
    // An error, such as a missing folder or no right to list it, counts as not empty, so the
    // folder is kept.
    return fs::is_empty(dossier, ec) && !ec;
}

// One line of a record of either version, added to `r` when it is sound.
void lire_ligne(const std::string& ligne, bool version_1, const std::string& dossier_installe, Registre& r)
{
    // The kind, then the rest of the line; a line with no tab is ignored.
    const auto c = champs(ligne, 2);
    if (c.size() < 2)
        return;
    if (c[0] == "programme") {
        r.programme = c[1];
    } else if (c[0] == "avant" && nom_fichier_simple(c[1])) {
        r.avant.push_back(c[1]);
    } else if (c[0] == "fichier" && version_1) {
        const auto f = champs(ligne, 4);
        FichierInstalle fi;
        // A version 1 file line has neither a place nor a hash, so the entry keeps the
        // installation place and an empty hash, and fichier_inchange will compare size and time.
        if (f.size() == 4 && nombre(f[1], fi.etat.taille) && nombre(f[2], fi.etat.date_ns) && nom_permis(f[3])) {
            fi.nom = f[3];
            r.fichiers.push_back(fi);
        }
    } else if (c[0] == "fichier") {
        const auto f = champs(ligne, 6);
        FichierInstalle fi;
        const auto lieu = f.size() == 6 ? lieu_nomme(f[1]) : std::nullopt;
        // In version 2, "-" stands for "no hash", and an unknown place name or a malformed hash
        // drops the line.
        if (lieu && nombre(f[2], fi.etat.taille) && nombre(f[3], fi.etat.date_ns)
            && (empreinte_valide(f[4]) || f[4] == "-") && nom_permis(f[5])) {
            fi.lieu = *lieu;
            fi.empreinte = f[4] == "-" ? "" : f[4];
            fi.nom = f[5];
            r.fichiers.push_back(fi);
        }
    } else if (c[0] == "en_cours" && version_1) {
        // An older record named the temporary by its full path: only one in the installation folder is kept.
        if (chemin_normal(dossier_parent(c[1])) == chemin_normal(dossier_installe)
            && pf::nom_temporaire_de_copie(pf::nom_fichier(c[1])))
            r.en_cours.push_back({Lieu::installation, pf::nom_fichier(c[1])});
    } else if (c[0] == "en_cours") {
        const auto f = champs(ligne, 3);
        const auto lieu = f.size() == 3 ? lieu_nomme(f[1]) : std::nullopt;
        if (lieu && pf::nom_temporaire_de_copie(f[2]))
            r.en_cours.push_back({*lieu, f[2]});
    } else if (c[0] == "dossier" && version_1) {
        // An older record named folders by their full paths and kept no identity: only the
        // installation folder itself is taken from it.
        if (chemin_normal(c[1]) == chemin_normal(dossier_installe))
            r.dossiers.push_back({"installation", 0, 0, 0});
    } else if (c[0] == "dossier") {
        const auto f = champs(ligne, 5);
        DossierCree d;
        // The level must be within 0..16 and the inode must be nonzero, because 0, 0 marks a
        // version 1 entry, which retirer_dossiers_crees accepts only as the installation folder
        // itself.
        if (f.size() == 5 && nom_de_place(f[1]) && nombre(f[2], d.niveaux) && d.niveaux >= 0 && d.niveaux <= niveaux_max
            && nombre(f[3], d.peripherique) && nombre(f[4], d.inode) && d.inode != 0) {
            d.place = f[1];
            r.dossiers.push_back(d);
        }
    }
}

} // namespace

std::string DossiersRegistre::de(Lieu l) const
{
    switch (l) {
    case Lieu::installation:
        return installation;
    case Lieu::systeme:
        return systeme;
    case Lieu::systeme_jumeau:
        return systeme_jumeau;
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::string refus_registre(const std::string& dossier_installe)
{
    // The folder is checked before the record file, so the message names the first one refused.
    if (const std::string r = refus_proprietaire(dossier_installe); !r.empty())
        return "le répertoire " + dossier_installe + " " + r;
    const std::string chemin = joindre(dossier_installe, nom_registre);
    if (const std::string r = refus_proprietaire(chemin); !r.empty())
        return "la trace " + chemin + " " + r;
    return {};
}

std::optional<Registre> lire_registre(const std::string& dossier_installe)
{
    if (!refus_registre(dossier_installe).empty())
        return std::nullopt;
    const auto lu = pf::lire_fichier(joindre(dossier_installe, nom_registre), true, 1 << 20);
    // Any read state other than ok yields no record, the same as when none exists.
    if (lu.etat != pf::EtatLecture::ok)
        return std::nullopt;
    const std::string& t = lu.octets;
    // The header counts only when followed by a newline.
    const bool version_1 = t.starts_with(std::string(entete_1) + "\n");
    if (!version_1 && !t.starts_with(std::string(entete) + "\n"))
        return std::nullopt;
    Registre r;
    // An older record has no closing line: one cut short is known by its last line left unfinished.
    r.complet = version_1 && t.ends_with('\n');
    // Both headers have the same length, so the body starts at the same offset whichever version
    // was found.
    std::size_t debut = entete.size() + 1;
    while (debut < t.size()) {
        std::size_t fin = t.find('\n', debut);
        const bool finie = fin != std::string::npos;
        // A last line without a newline is cut off and is never parsed, so a record cut mid-line
        // loses only that entry; in version 2, "fin" must be finished too.
        if (!finie)
            fin = t.size();
        const std::string ligne = t.substr(debut, fin - debut);
        debut = fin + 1;
        // Lines after "fin" are ignored.
        if (!version_1 && ligne == fin_registre && finie) {
            r.complet = true;
            break;
        }
        if (finie)
            lire_ligne(ligne, version_1, dossier_installe, r);
    }
    return r;
}

bool ecrire_registre(const std::string& dossier_installe, const Registre& r, std::string* raison)
{
    // The text is built whole first, so a failed write leaves the previous record in place.
    std::string t = std::string(entete) + "\nprogramme\t" + r.programme + "\n";
    for (const auto& a : r.avant)
        t += "avant\t" + a + "\n";
    for (const auto& d : r.dossiers)
        t += "dossier\t" + d.place + "\t" + std::to_string(d.niveaux) + "\t" + std::to_string(d.peripherique) + "\t"
            + std::to_string(d.inode) + "\n";
    for (const auto& f : r.fichiers)
        t += "fichier\t" + std::string(nom_lieu(f.lieu)) + "\t" + std::to_string(f.etat.taille) + "\t"
            + std::to_string(f.etat.date_ns) + "\t" + (f.empreinte.empty() ? "-" : f.empreinte) + "\t" + f.nom + "\n";
    for (const auto& e : r.en_cours)
        t += "en_cours\t" + std::string(nom_lieu(e.lieu)) + "\t" + e.nom + "\n";
    // A record read cut short stays so: what it no longer names is not forgotten.
    if (r.complet)
        t += std::string(fin_registre) + "\n";
    return pf::ecrire_fichier(joindre(dossier_installe, nom_registre), t, 0644, raison) == pf::ResultatFichier::ok;
}

void nettoyer_temporaires(const DossiersRegistre& dossiers, Registre& r)
{
    // Each temporary is removed from the folder of its place; a place this run does not have is
    // skipped.
    for (const auto& t : r.en_cours)
        if (const std::string d = dossiers.de(t.lieu); !d.empty())
            pf::supprimer_du_dossier(d, t.nom);
    const bool avait = !r.en_cours.empty();
    r.en_cours.clear();
    const std::string registre = joindre(dossiers.installation, nom_registre);
    std::error_code ec;
    // If the folder cannot be listed, ec is set and the loop runs zero times.
    for (const auto& e : fs::directory_iterator(dossiers.installation, ec)) {
        const std::string nom = e.path().filename().string();
        if (pf::nom_temporaire_de(registre, nom))
            pf::supprimer_du_dossier(dossiers.installation, nom);
    }
    // The record is rewritten only when it listed temporaries in progress; otherwise the file on
    // disk is left as it was.
    if (avait)
        ecrire_registre(dossiers.installation, r);
}

const FichierInstalle* fichier_du_registre(const Registre& r, const std::string& nom, Lieu lieu)
{
    // The first entry with both the same name and the same place; the same name at another place
    // does not match.
    const auto it = std::find_if(r.fichiers.begin(), r.fichiers.end(),
                                 [&](const auto& f) { return f.nom == nom && f.lieu == lieu; });
    return it == r.fichiers.end() ? nullptr : &*it;
}

bool fichier_inchange(const std::string& dossier, const FichierInstalle& f)
{
    const std::string chemin = joindre(dossier, f.nom);
    const auto etat = pf::etat_fichier(chemin);
    if (!etat)
        return false;
    // Without a hash, size and time must both be equal. With one, the time is ignored and the hash
    // is computed only when the size matches, so a file that was touched but left identical still
    // counts as unchanged.
    if (f.empreinte.empty())
        return *etat == f.etat;
    return etat->taille == f.etat.taille && empreinte_fichier(chemin) == f.empreinte;
}

std::vector<Place> places_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                    const std::string& dossier_systeme, ServicesBureau& c)
{
    static constexpr std::pair<Emplacement, const char*> noms[] = {
        {Emplacement::menu, "menu"},           {Emplacement::menu_commun, "menu_commun"},
        {Emplacement::bureau, "bureau"},       {Emplacement::bureau_commun, "bureau_commun"},
        {Emplacement::demarrage, "demarrage"}, {Emplacement::demarrage_commun, "demarrage_commun"},
        {Emplacement::favoris, "favoris"},     {Emplacement::favoris_communs, "favoris_communs"},
    };
    // These names become DossierCree::place, so they keep to lowercase letters and "_", which is
    // all lire_ligne accepts; "installation" comes first.
    std::vector<Place> r{{"installation", dossier_installe}};
    if (!dossier_systeme.empty())
        r.push_back({"systeme", dossier_systeme});
    if (const std::string recents = c.dossier_documents_recents(false); !recents.empty())
        r.push_back({"recents", recents});
    for (const auto& [e, nom] : noms) {
        const std::string s = c.dossier(e, false);
        if (s.empty())
            continue;
        r.push_back({nom, s});
        // A program group is added only under the two menus and only when it is a plain name, as
        // "groupe_menu" or "groupe_menu_commun".
        if ((e == Emplacement::menu || e == Emplacement::menu_commun) && nom_fichier_simple(d.groupe))
            r.push_back({std::string("groupe_") + nom, joindre(s, d.groupe)});
    }
    return r;
}

std::vector<std::string> dossiers_absents(const std::vector<Place>& places)
{
    std::set<std::string> r;
    for (const auto& p : places)
        for (std::string d = chemin_normal(p.chemin);
             d.size() > 1 && d.front() == '/' && pf::nature(d) == pf::Nature::rien; d = dossier_parent(d))
            r.insert(d);
    return {r.begin(), r.end()};
}

namespace {

// The folder `niveaux` levels above a place's folder; "" when that climbs to the root.
std::string au_dessus(const std::string& chemin, int niveaux)
{
    std::string d = chemin_normal(chemin);
    // Stops at "/": "/opt/x/y" with 1 level gives "/opt/x", while "/opt" with 1 level reaches "/"
    // and gives "".
    for (int i = 0; i < niveaux && d.size() > 1; ++i)
        d = dossier_parent(d);
    return d.size() > 1 && d.front() == '/' ? d : std::string();
}

} // namespace

namespace {

// The place and the levels above it that name this folder, or nothing.
std::optional<DossierCree> place_du_dossier(const std::string& dossier, const std::vector<Place>& places)
{
    const std::string a = chemin_normal(dossier);
    for (const auto& p : places)
        for (int n = 0; n <= niveaux_max; ++n) {
            const std::string d = au_dessus(p.chemin, n);
            // Climbing only shortens the path, and "" ends the climb, so once the candidate is
            // shorter than the target no higher level can match.
            if (d.size() < a.size())
                break;
            if (d == a)
                return DossierCree{p.nom, n, 0, 0};
        }
    return std::nullopt;
}

} // namespace

bool noter_dossiers_crees(Registre& r, const std::vector<Place>& places, const std::vector<std::string>& absents)
{
    bool nouveau = false;
    for (const auto& a : absents) {
        const auto id = pf::droits(a);
        auto c = place_du_dossier(a, places);
        // Skipped when the folder cannot be examined, matches no place, or is no longer a folder,
        // since a file may now stand under its name.
        if (!id || !c || pf::nature(a) != pf::Nature::dossier)
            continue;
        c->peripherique = id->peripherique;
        c->inode = id->inode;
        // An identical entry is not added twice, but the same folder made again with a new inode
        // adds a second entry.
        if (std::find(r.dossiers.begin(), r.dossiers.end(), *c) == r.dossiers.end()) {
            r.dossiers.push_back(*c);
            nouveau = true;
        }
    }
    return nouveau;
}

void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<Place>& places)
{
    auto registre = lire_registre(dossier_installe);
    if (!registre)
        return;
    // Each recorded folder where this run finds its place, when it is still the folder made then.
    std::vector<std::pair<std::string, DossierCree>> notes;
    for (const auto& c : registre->dossiers)
        for (const auto& p : places) {
            // Each recorded folder is found again through the place of the same name in this run,
            // so a place this run lacks leaves the entry unmatched.
            const std::string d = p.nom == c.place ? au_dessus(p.chemin, c.niveaux) : std::string();
            const auto id = d.empty() ? std::nullopt : pf::droits(d);
            // With an identity, device and inode must both match; without one, only the
            // installation folder itself is accepted.
            const bool meme = id
                && (c.inode != 0 ? id->peripherique == c.peripherique && id->inode == c.inode
                                 : c.place == "installation" && c.niveaux == 0);
            if (meme && pf::nature(d) == pf::Nature::dossier) {
                notes.emplace_back(d, c);
                break;
            }
        }
    // Deepest first, so children are removed before their parents; the stable sort keeps the
    // record's order among folders of equal depth.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return profondeur(a.first) > profondeur(b.first); });
    std::vector<DossierCree> restent;
    std::vector<std::string> installation; // the installation folder and its recorded parents: the record lies there
    std::vector<DossierCree> notes_installation;
    for (const auto& [d, c] : notes) {
        // Folders for which sous_dossier(dossier_installe, d) holds are held back because the
        // record lies in them; each other folder is removed once empty, and if that fails its
        // entry stays.
        if (sous_dossier(dossier_installe, d)) {
            installation.push_back(d);
            notes_installation.push_back(c);
        } else if (!(vide(d) && pf::supprimer_dossier_vide(d))) {
            restent.push_back(c);
        }
    }
    bool seul = true; // the record is all the installation folder holds
    std::error_code ec;
    for (const auto& x : fs::directory_iterator(dossier_installe, ec))
        seul = seul && x.path().filename() == nom_registre;
    const std::string chemin = joindre(dossier_installe, nom_registre);
    const bool systeme = std::any_of(registre->fichiers.begin(), registre->fichiers.end(),
                                     [](const auto& f) { return f.lieu != Lieu::installation; });
    // The record goes only when every other folder went, the record is all the folder holds and no
    // recorded file lies outside it; files in the shared folders still need the record.
    if (restent.empty() && seul && !systeme) {
        pf::supprimer_fichier(chemin);
        // Already deepest first, so each parent is empty by the time its turn comes.
        for (const auto& d : installation)
            pf::supprimer_dossier_vide(d);
        return;
    }
    // Once the record lists no file, what stays in the folder is the user's: no record is left with it.
    restent.insert(restent.end(), notes_installation.begin(), notes_installation.end());
    // With no file listed, the record is deleted when the folder holds something else or nothing
    // recorded remains.
    if (registre->fichiers.empty() && (!seul || restent.empty())) {
        pf::supprimer_fichier(chemin);
        return;
    }
    // Otherwise only the folders still standing are kept, so a later run can try them again.
    registre->dossiers = restent;
    ecrire_registre(dossier_installe, *registre);
}

} // namespace orbilune::installateur
