// orbilune: the French desktop calendar.
#include "mainwin/form_festara.h"
#include "platform/polices.h"
#include "platform/traductions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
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
        // Then quits as the user would, settings saved; a message box is answered at once and its
        // text written on the standard error.
        auto* reponse = new QTimer(&app);
        QObject::connect(reponse, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::fprintf(stderr, "%s\n", m->text().toUtf8().constData());
                m->accept();
            }
        });
        reponse->start(10);
        QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.quitte(); });
    }
    return app.exec();
}
