// Build tool: draws the program's icon into DOSSIER/<n>x<n>/apps/orbilune.png at the sizes of
// the desktop's icon theme, from the same drawing the windows use.
#include "windows/form_festara_images.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Usage : genere_icones DOSSIER TAILLE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString racine = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int t = QString::fromLocal8Bit(argv[i]).toInt();
        const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(racine).arg(t);
        const QString f = dossier + QStringLiteral("/orbilune.png");
        if (t <= 0 || !QDir().mkpath(dossier) || !orbilune::image_icone(t).save(f)) {
            std::fprintf(stderr, "Impossible d'écrire l'icône %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
