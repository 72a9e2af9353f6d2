// Build tool: draws the 31 Moon pictures of the month grid into PNG files, so that the program
// reads them from its resources instead of computing them at every start.
#include "windows/form_festara_lunes.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage : genere_images_lune DOSSIER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int i = 0; i < orbilune::nombre_images_lune; ++i) {
        const QString f = QStringLiteral("%1/AL%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(i);
        if (!orbilune::dessine_image_lune(i).save(f)) {
            std::fprintf(stderr, "Impossible d'écrire %s\n", qPrintable(f));
            return 1;
        }
    }
    return 0;
}
