// orbilune: the French desktop calendar.
#include "windows/form_festara.h"
#include "platform/polices.h"
#include "platform/traductions.h"
#include "windows/quitte_apres_peinture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// "--help", "-h" and "--version" answer on the terminal and quit before any window (and without
// a display). Nothing for any other command line; else the exit status.
std::optional<int> reponse_terminal(int argc, char** argv)
{
    const char* texte = nullptr;
    for (int i = 1; i < argc && !texte; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            texte = "Usage : orbilune [--help | --version]\n"
                    "Le calendrier Orbilune : fêtes de l'année, saints, phases de la Lune, lever et coucher du\n"
                    "Soleil, calendriers du monde. Ses calculs en ligne de commande : orbilune-cli.\n\n"
                    "  -h, --help     affiche cette aide et quitte\n"
                    "  --version      affiche la version et quitte\n";
        else if (std::strcmp(argv[i], "--version") == 0)
            texte = "orbilune (Orbilune) " ORBILUNE_VERSION "\n"
                    "Licence GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n";
    }
    if (!texte)
        return std::nullopt;
    if (std::fputs(texte, stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs("orbilune : impossible d'écrire la sortie.\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto statut = reponse_terminal(argc, argv))
        return *statut;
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
    // --quitter-apres-demarrage: once the window is painted the program quits as the user would,
    // settings saved; a message box is answered at once and its text written on the standard error.
    orbilune::fenetres::QuitteApresPeinture filtre([&fenetre] { fenetre.quitte(); });
    if (quitter_apres) {
        fenetre.installEventFilter(&filtre);
        auto* reponse = new QTimer(&app);
        QObject::connect(reponse, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::fprintf(stderr, "%s\n", m->text().toUtf8().constData());
                m->accept();
            }
        });
        reponse->start(10);
    }
    fenetre.demarre();
    return app.exec();
}
