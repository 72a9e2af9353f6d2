/*
 * Maps each shortcut place to the platform's number for that special folder and passes the desktop
 * services on to the platform layer, while the clock and the pause use the standard library
 * directly. services_bureau_systeme hands out one shared instance, which chemin_emplacement uses
 * by default, always asking for the folder without creating it.
 */
#include "install/services_bureau.h"

#include "platform/bureau.h"
#include "platform/disques.h"

#include <chrono>
#include <thread>

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

namespace {

// The platform's numbers of the desktop's special folders.
namespace numero {
inline constexpr int bureau = 0, programmes = 2, favoris = 6, demarrage = 7, recents = 8, programmes_communs = 23,
                     demarrage_commun = 24, bureau_commun = 25, favoris_communs = 31;
}

// The value -1 is reached only for a value outside the enumeration, and dossier passes it on to
// the platform as it is.
int numero_de(Emplacement e)
{
    switch (e) {
    case Emplacement::menu:
        return numero::programmes;
    case Emplacement::menu_commun:
        return numero::programmes_communs;
    case Emplacement::bureau:
        return numero::bureau;
    case Emplacement::bureau_commun:
        return numero::bureau_commun;
    case Emplacement::demarrage:
        return numero::demarrage;
    case Emplacement::demarrage_commun:
        return numero::demarrage_commun;
    case Emplacement::favoris:
        return numero::favoris;
    case Emplacement::favoris_communs:
        return numero::favoris_communs;
    }
    return -1;
}

} // namespace

std::string ServicesBureau::dossier(Emplacement e, bool creer)
{
    return pf::dossier_special(numero_de(e), creer);
}

std::string ServicesBureau::dossier_documents_recents(bool creer)
{
    return pf::dossier_special(numero::recents, creer);
}

bool ServicesBureau::ajouter_document_recent(const std::string& cible)
{
    return pf::ajouter_document_recent(cible);
}

std::string ServicesBureau::dossier_systeme()
{
    return pf::dossier_systeme();
}

bool ServicesBureau::systeme_a_paire_32()
{
    return pf::systeme_a_paire_32();
}

double ServicesBureau::secondes()
{
    // Counts from the steady clock's epoch, so only the difference between two calls means
    // anything, and it never goes back when the wall clock is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ServicesBureau::patiente()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

ServicesBureau& services_bureau_systeme()
{
    // A function-local static, built on the first call (thread-safely since C++11) and shared by
    // every caller afterwards.
    static ServicesBureau s;
    return s;
}

std::string chemin_emplacement(Emplacement e, ServicesBureau& s)
{
    return s.dossier(e, false);
}

} // namespace orbilune::installateur
