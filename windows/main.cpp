// orbilune: the French desktop calendar.
#include "windows/fenetre_principale.h"
#include "platform/polices.h"
#include "platform/sans_ecran.h"
#include "platform/traductions.h"
#include "windows/quitte_apres_peinture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* texte_usage = "Usage : orbilune [--help | --version]\n";

// "--help", "-h" and "--version" answer on the terminal and quit before any window (and without
// a display); an option the program does not know is refused with the usage (status 2). Nothing
// for any other command line; else the exit status.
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
    if (!texte) {
        // Beside the program's own options for its test runs, the toolkit's options (one dash,
        // "-platform offscreen", "-session ...") and their values pass.
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--essai-cocher") == 0 && i + 1 < argc) {
                ++i;
                continue;
            }
            if (!std::string_view(argv[i]).starts_with("--") || std::strcmp(argv[i], "--quitter-apres-demarrage") == 0)
                continue;
            std::fprintf(stderr, "orbilune : option inconnue : « %s ».\n%s", argv[i], texte_usage);
            return 2;
        }
        return std::nullopt;
    }
    if (std::fputs(texte, stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs("orbilune : impossible d'écrire la sortie.\n", stderr);
        return 1;
    }
    return 0;
}

// SIGTERM and SIGHUP (the session ends, the system shuts down) reach the program through a pair
// of sockets, so that it quits as the user would, its settings saved.
int fin_demandee[2] = {-1, -1};

void signal_fin(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(fin_demandee[0], &c, 1);
}

// The test runs' options: --quitter-apres-demarrage, and --essai-cocher NOM.
struct OptionsEssai {
    bool quitter_apres = false;
    QString a_cocher;
};

OptionsEssai lit_options_essai(int argc, char** argv)
{
    OptionsEssai o;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quitter-apres-demarrage") == 0)
            o.quitter_apres = true;
        else if (std::strcmp(argv[i], "--essai-cocher") == 0 && i + 1 < argc)
            o.a_cocher = QString::fromLocal8Bit(argv[++i]);
    return o;
}

// SIGTERM and SIGHUP quit the program through `fenetre`, as the user would.
void quitte_sur_signal(QApplication& app, orbilune::FenetrePrincipale& fenetre)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fin_demandee) != 0)
        return;
    auto* fin = new QSocketNotifier(fin_demandee[1], QSocketNotifier::Read, &app);
    QObject::connect(fin, &QSocketNotifier::activated, &fenetre, [&fenetre, fin] {
        fin->setEnabled(false);
        fenetre.quitte();
    });
    struct sigaction sa { };
    sa.sa_handler = signal_fin;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

// The message box on screen, if any: the active modal widget is not always set yet when a box
// has just opened.
QMessageBox* boite_ouverte()
{
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return m;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible())
            return m;
    return nullptr;
}

// A message box is answered at once and its text written on the standard error; a quit asked
// for meanwhile waits until no box is open, so that it never ends a box's own loop in place of
// the program's.
void repond_aux_messages(QApplication& app, const bool& quitter, orbilune::FenetrePrincipale& fenetre)
{
    auto* reponse = new QTimer(&app);
    QObject::connect(reponse, &QTimer::timeout, [&quitter, &fenetre, reponse] {
        if (QMessageBox* m = boite_ouverte()) {
            std::fprintf(stderr, "%s\n", m->text().toUtf8().constData());
            m->accept();
        } else if (quitter && QApplication::activeModalWidget() == nullptr) {
            reponse->stop();
            fenetre.quitte();
        }
    });
    reponse->start(10);
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto statut = reponse_terminal(argc, argv))
        return *statut;
    // Past a file-size limit a write fails with its error, told in French, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    orbilune::plateforme::MessageSansEcran sans_ecran(
        "orbilune : aucun écran n'est disponible pour afficher le calendrier (la variable DISPLAY ou "
        "WAYLAND_DISPLAY ne désigne aucun écran joignable). Ses calculs restent accessibles en ligne de "
        "commande : orbilune-cli.\n");
    QApplication app(argc, argv);
    sans_ecran.fin();
    QApplication::setApplicationName(QStringLiteral("Orbilune"));
    // The desktop's launcher (orbilune.desktop) gives the windows their name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("orbilune"));
    orbilune::plateforme::installe_polices();
    orbilune::plateforme::installe_traductions();
    const OptionsEssai essai = lit_options_essai(argc, argv);

    orbilune::FenetrePrincipale fenetre;
    quitte_sur_signal(app, fenetre);
    // Once the window is painted: --essai-cocher NOM (tests of settings shared by several programs)
    // clicks the box NOM as the user would and writes "coché NOM" on the standard error; then
    // --quitter-apres-demarrage quits as the user would, settings saved. Meanwhile a message box
    // is answered at once.
    bool quitter = false;
    orbilune::fenetres::QuitteApresPeinture filtre([&fenetre, &essai, &quitter] {
        if (auto* b = essai.a_cocher.isEmpty() ? nullptr : fenetre.findChild<QCheckBox*>(essai.a_cocher)) {
            b->click();
            std::fprintf(stderr, "coché %s\n", essai.a_cocher.toUtf8().constData());
        }
        quitter = essai.quitter_apres;
    });
    if (essai.quitter_apres || !essai.a_cocher.isEmpty()) {
        fenetre.installEventFilter(&filtre);
        repond_aux_messages(app, quitter, fenetre);
    }
    fenetre.demarre();
    return app.exec();
}
