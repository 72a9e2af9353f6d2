// orbilune: the French desktop calendar.
#include "windows/form_festara.h"
#include "platform/polices.h"
#include "platform/traductions.h"

#include <QApplication>
#include <QTimer>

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
    fenetre.demarre();
    if (quitter_apres) {
        fenetre.repaint();
        QTimer::singleShot(0, &app, [] { QCoreApplication::quit(); });
    }
    return app.exec();
}
