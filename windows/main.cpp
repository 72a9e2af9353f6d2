// orbilune: the French desktop calendar.
#include "windows/form_festara.h"
#include "platform/polices.h"
#include "platform/traductions.h"
#include "windows/quitte_apres_peinture.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbilune"));
    // The desktop's launcher (orbilune.desktop) gives the windows their name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("orbilune"));
    orbilune::plateforme::installe_polices();
    orbilune::plateforme::installe_traductions();
    bool quitter_apres = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quitter-apres-demarrage") == 0)
            quitter_apres = true;

    orbilune::FormFestara fenetre;
    // --quitter-apres-demarrage: the program ends once its window is painted.
    orbilune::fenetres::QuitteApresPeinture filtre;
    if (quitter_apres)
        fenetre.installEventFilter(&filtre);
    fenetre.demarre();
    return app.exec();
}
