// Build tool: draws the 31 Moon pictures of the month grid at the given sizes into DOSSIER/AL<n>-<size>,
// as raw pixels, so that the program reads them from its resources ready to paint instead of
// computing them at every start.
#include "windows/images_boutons.h"
#include "windows/images_lune.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Usage : genere_images_lune DOSSIER TAILLE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int a = 2; a < argc; ++a) {
        const int cote = QString::fromLocal8Bit(argv[a]).toInt();
        for (int i = 0; i < orbilune::nombre_images_lune; ++i) {
            const QString f = QStringLiteral("%1/AL%2-%3").arg(QString::fromLocal8Bit(argv[1])).arg(i).arg(cote);
            if (cote <= 0
                || !orbilune::ecrit_image_brute(orbilune::dessine_image_lune(i, cote), QImage::Format_RGB32, f)) {
                std::fprintf(stderr, "Impossible d'écrire %s\n", qPrintable(f));
                return 1;
            }
        }
    }
    return 0;
}
