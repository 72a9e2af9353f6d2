// install: the setup wizard driven by the Install.inf beside it; on the command line, its
// version, its usage and its unattended mode.
#include "install/fenetre_installation.h"
#include "install/sans_interface.h"
#include "platform/polices.h"
#include "platform/sans_ecran.h"

#include <QApplication>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail with "fichier trop grand" instead of killing the copy.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (orbilune::installateur::ligne_de_commande(arguments))
        return orbilune::installateur::execute_ligne_de_commande(arguments, std::cout, std::cerr);
    orbilune::plateforme::MessageSansEcran sans_ecran(
        "install : aucun écran n'est disponible pour afficher l'assistant d'installation (la variable DISPLAY ou "
        "WAYLAND_DISPLAY ne désigne aucun écran joignable). L'installation reste possible sans interface : "
        "install --sans-interface (voir install --aide).\n");
    QApplication app(argc, argv);
    sans_ecran.fin();
    orbilune::FenetreInstallation::prepare_application();
    orbilune::plateforme::installe_polices();
    orbilune::FenetreInstallation fenetre;
    if (!fenetre.demarre())
        return 1;
    fenetre.show();
    return app.exec();
}
