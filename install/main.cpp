// install: the setup wizard driven by the Install.inf beside it; on the command line, its
// version, its usage and its unattended mode.
#include "install/fenetre_installation.h"
#include "install/sans_interface.h"
#include "platform/polices.h"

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
    QApplication app(argc, argv);
    orbilune::FenetreInstallation::prepare_application();
    orbilune::plateforme::installe_polices();
    orbilune::FenetreInstallation fenetre;
    if (!fenetre.demarre())
        return 1;
    fenetre.show();
    return app.exec();
}
