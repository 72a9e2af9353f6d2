// Install.inf as the installer reads it: decoded, every key looked up, the sizes and the file
// names checked as the installation does.
#include "install/inf.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace orbilune::installateur;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string texte = decode_inf(std::string(reinterpret_cast<const char*>(donnees), taille));
    DescriptionInstallation d = lire_description(texte);
    normaliser_espace_requis(d);
    compter_fichiers(d);
    (void)texte_nombre(d.espace_requis);
    (void)dossier_relatif_sur(d.repertoire);
    for (const auto& f : d.fichiers)
        (void)nom_fichier_simple(f);
    for (const auto& f : d.fichiers_systeme)
        (void)nom_fichier_simple(f);
    return 0;
}
