// Build tool: draws the program's icon into DOSSIER/<n>x<n>/apps/orbilune.png at the sizes of
// the desktop's icon theme, from the same drawing the windows use; with --fenetre, draws the
// main window's pictures NOM-PIXELS into DOSSIER/NOM-PIXELS as raw pixels ready to paint.
#include "windows/images_boutons.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool fenetre = argc > 1 && std::strcmp(argv[1], "--fenetre") == 0;
    const int premier = fenetre ? 2 : 1;
    if (argc < premier + 2) {
        std::fprintf(stderr,
                     "Usage : genere_icones DOSSIER TAILLE...\n"
                     "        genere_icones --fenetre DOSSIER NOM-PIXELS...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString racine = QString::fromLocal8Bit(argv[premier]);
    for (int i = premier + 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool ecrit = false;
        if (fenetre) {
            const int t = arg.section(QLatin1Char('-'), -1).toInt();
            ecrit = t > 0
                && orbilune::ecrit_image_brute(
                        orbilune::dessine_image(arg.section(QLatin1Char('-'), 0, -2), t).toImage(),
                        QImage::Format_ARGB32_Premultiplied, racine + QLatin1Char('/') + arg);
        } else {
            const int t = arg.toInt();
            const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(racine).arg(t);
            ecrit = t > 0 && QDir().mkpath(dossier)
                && orbilune::image_icone(t).save(dossier + QStringLiteral("/orbilune.png"));
        }
        if (!ecrit) {
            std::fprintf(stderr, "Impossible d'écrire l'image %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
