#include "windows/fenetre_principale.h"
#include "fenetre_principale_outils.h"
#include "platform/reglages.h"
#include "windows/controles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orbilune;

class TestFenetrePrincipale : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

    static QCheckBox* option(FenetrePrincipale& f, const char* nom)
    {
        return f.findChild<QCheckBox*>(QLatin1String(nom));
    }

    static void ecrit_fichier(const QString& chemin, const QByteArray& octets)
    {
        QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

    // The program's environment: the home `maison`, no XDG_CONFIG_HOME, no screen.
    static QProcessEnvironment environnement(const QString& maison)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", maison);
        env.remove("XDG_CONFIG_HOME");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // Root reads and writes any file: under root the program runs as the user "nobody", who is
    // given `chemins` below the test's folder `racine`. False (the test skipped) when it cannot.
    static bool en_simple_utilisateur(const QString& racine, const QStringList& chemins, QStringList& commande)
    {
        if (::geteuid() != 0)
            return true;
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
            QTest::qSkip("setpriv absent : le programme ne peut pas être lancé en simple utilisateur", __FILE__,
                         __LINE__);
            return false;
        }
        // A build tree in a folder closed to others (root's home) cannot be run by that user.
        if (QProcess::execute(QStringLiteral("setpriv"),
                              {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/test", "-x",
                               QStringLiteral(ORBILUNE_PROGRAMME)})
            != 0) {
            QTest::qSkip("le programme n'est pas accessible à un simple utilisateur depuis ce dossier", __FILE__,
                         __LINE__);
            return false;
        }
        bool ok = ::chmod(QFile::encodeName(racine).constData(), 0755) == 0;
        for (const QString& p : chemins)
            ok = ok && ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0;
        if (!ok) {
            QTest::qFail("le dossier du test ne peut pas être donné à l'utilisateur nobody", __FILE__, __LINE__);
            return false;
        }
        commande = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + commande;
        return true;
    }

    // The program ticking CheckJuif once painted, then quitting as the user would.
    static QStringList commande_cochant_juif()
    {
        return {QStringLiteral(ORBILUNE_PROGRAMME), QStringLiteral("--essai-cocher"), QStringLiteral("CheckJuif"),
                QStringLiteral("--quitter-apres-demarrage")};
    }

    // Runs `commande` in the home `maison` to its end; its standard error, after a line saying so
    // when it did not end with the status 0.
    static QString erreurs_du_programme(QStringList commande, const QString& maison)
    {
        QProcess p;
        p.setProcessEnvironment(environnement(maison));
        p.start(commande.takeFirst(), commande);
        const bool fini = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return (fini ? QString() : QStringLiteral("programme en échec\n"))
            + QString::fromUtf8(p.readAllStandardError());
    }

private slots:
    void initTestCase() { prepare_fenetre_principale(dossier_); }

    void init() { plateforme::supprimer_reglages("Orbilune"); }

    void premierDemarrageEtOptionsSauvees()
    {
        {
            FenetrePrincipale f;
            f.demarre();
            QCOMPARE(f.annee(), 2025);
            QCOMPARE(f.mois(), 4);
            QVERIFY(option(f, "CheckJF")->isChecked());
            QVERIFY(option(f, "CheckCatho")->isChecked());
            QVERIFY(!option(f, "CheckOrtho")->isChecked());
            QVERIFY(!option(f, "CheckJuif")->isChecked());
            QVERIFY(!option(f, "CheckIslam")->isChecked());
            QCOMPARE(f.findChild<QComboBox*>("Combo1")->count(), 4001);
            QCOMPARE(f.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("Pâques: Dimanche 20 avril"));
            QCOMPARE(f.findChild<QLabel*>("LabCal")->text(), QStringLiteral("Calendrier Grégorien"));
            // Today (20 April 2025, a Sunday) is white with blue text: April 2025 starts on a Tuesday.
            const QPalette p = f.findChild<QLabel*>("JouLab(21)")->palette();
            QCOMPARE(p.color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(p.color(QPalette::WindowText), QColor(Qt::blue));
            QVERIFY(f.findChild<QWidget*>("FCalendrier")->isVisible());

            option(f, "CheckJF")->setChecked(false);
            option(f, "CheckJuif")->setChecked(true);
            f.quitte();
        }
        FenetrePrincipale g;
        g.demarre();
        QVERIFY(!option(g, "CheckJF")->isChecked());
        QVERIFY(option(g, "CheckCatho")->isChecked());
        QVERIFY(option(g, "CheckJuif")->isChecked());
    }

    void reglagesIllisiblesDonnentLesDefauts()
    {
        plateforme::ecrire_reglage("Orbilune", "Options", "JF", "oui");
        plateforme::ecrire_reglage("Orbilune", "Options", "Ortho", "2");
        FenetrePrincipale f;
        f.demarre();
        QVERIFY(option(f, "CheckJF")->isChecked());
        QVERIFY(!option(f, "CheckOrtho")->isChecked());
    }

    // The program run by an ordinary user on a settings file of a mode they chose: 0200 (they may
    // not read it) or 0444 (read-only). A start, a box ticked and a quit leave it byte for byte, its
    // mode too, and the user is told once.
    void reglagesIllisiblesOuEnLectureSeuleLaissesIntacts_data()
    {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("illisible") << 0200u << QStringLiteral("n'a pas pu être lu\u00a0: il est laissé tel quel");
        QTest::newRow("lecture seule") << 0444u << QStringLiteral("est en lecture seule\u00a0: il est laissé tel quel");
    }
    void reglagesIllisiblesOuEnLectureSeuleLaissesIntacts()
    {
        QFETCH(unsigned, mode);
        QFETCH(QString, message);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString maison = d.path() + "/maison";
        const QString fichier = maison + "/.config/Orbilune/reglages.ini";
        const QByteArray avant = "; à moi\n[Options]\nJF=0\nJuif=0\n[Coord]\nLat=48850\nLon=-2350\nNom=Paris\n";
        ecrit_fichier(fichier, avant);
        QStringList commande = commande_cochant_juif();
        if (!en_simple_utilisateur(d.path(), {maison, maison + "/.config", maison + "/.config/Orbilune", fichier},
                                   commande))
            return;
        QVERIFY(::chmod(QFile::encodeName(fichier).constData(), mode) == 0);

        const QString erreurs = erreurs_du_programme(commande, maison);
        QVERIFY2(!erreurs.startsWith(QStringLiteral("programme en échec")), qPrintable(erreurs));
        QCOMPARE(erreurs.count(message), 1);
        QVERIFY(erreurs.contains(QStringLiteral("coché CheckJuif")));
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(fichier).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode);
        QVERIFY(::chmod(QFile::encodeName(fichier).constData(), 0600) == 0);
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
    }

    // A settings file up to 1 MB is read; past it (by a byte, or a sparse 200 MB) the program run
    // by an ordinary user says so once, moves it aside whole beside an earlier one, and starts
    // from the defaults; the save writes a clean file.
    void reglagesTropGrandsMisDeCote_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("ancien"); // a file already moved aside earlier
        QTest::newRow("1 Mo") << qint64{1 << 20} << QString();
        QTest::newRow("1 Mo et un octet") << qint64{(1 << 20) + 1} << QString();
        QTest::newRow("200 Mo") << qint64{200} * (1 << 20) << QStringLiteral("reglages.ini.endommage");
    }
    void reglagesTropGrandsMisDeCote()
    {
        QFETCH(qint64, taille);
        QFETCH(QString, ancien);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString maison = d.path() + "/maison";
        const QString dossier = maison + "/.config/Orbilune";
        const QString fichier = dossier + "/reglages.ini";
        ecrit_fichier(fichier, "[Options]\nOrtho=1\n;");
        {
            QFile f(fichier);
            QVERIFY(f.resize(taille));
        }
        QStringList chemins{maison, maison + "/.config", dossier, fichier};
        if (!ancien.isEmpty()) {
            ecrit_fichier(dossier + "/" + ancien, "ancien");
            chemins << dossier + "/" + ancien;
        }
        QStringList commande = commande_cochant_juif();
        if (!en_simple_utilisateur(d.path(), chemins, commande))
            return;
        const QString erreurs = erreurs_du_programme(commande, maison);
        QVERIFY2(!erreurs.startsWith(QStringLiteral("programme en échec")), qPrintable(erreurs));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray apres = f.read(64);
        if (taille <= 1 << 20) {
            QVERIFY2(!erreurs.contains(QStringLiteral("trop grand")), qPrintable(erreurs));
            QVERIFY(apres.startsWith("[Options]\nOrtho=1\nJuif=1\n;"));
            QCOMPARE(f.size(), taille + 7);
            return;
        }
        const QString mis = fichier + (ancien.isEmpty() ? ".endommage" : ".endommage-2");
        const QString message = QStringLiteral("Le fichier des réglages «\u00a0%1\u00a0» est trop grand pour en être "
                                               "un (plus de 1\u00a0Mo)\u00a0: il est mis de côté sous le nom "
                                               "«\u00a0%2\u00a0», et les réglages par défaut sont repris.")
                                    .arg(fichier, mis);
        QCOMPARE(erreurs.count(message), 1);
        QCOMPARE(apres, QByteArray("[Options]\nJuif=1\n"));
        QFile a_part(mis);
        QVERIFY(a_part.open(QIODevice::ReadOnly));
        QCOMPARE(a_part.size(), taille);
        QVERIFY(a_part.read(20).startsWith("[Options]\nOrtho=1\n;"));
        if (!ancien.isEmpty()) {
            QFile vieux(dossier + "/" + ancien);
            QVERIFY(vieux.open(QIODevice::ReadOnly));
            QCOMPARE(vieux.readAll(), QByteArray("ancien"));
        }
    }

    // Two programs of the same user on one settings file, each ticking its own box, ended by the
    // system (SIGTERM, SIGHUP): each quits as the user would, and both changes are kept; the next
    // save removes what a save cut short left.
    void deuxProgrammesGardentChacunSonChangement()
    {
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString dossier = d.path() + "/config/Orbilune";
        ecrit_fichier(dossier + "/reglages.ini", "[Options]\nJuif=0\nIslam=0\n");
        const pid_t mort = ::fork();
        if (mort == 0)
            ::_exit(0);
        ::waitpid(mort, nullptr, 0);
        const QString reste = dossier + QStringLiteral("/.reglages.ini.%1.0").arg(mort);
        ecrit_fichier(reste, QByteArray(100000, 'x'));

        QProcessEnvironment env = environnement(d.path() + "/maison");
        env.insert("XDG_CONFIG_HOME", d.path() + "/config");
        QProcess a, b;
        for (auto [p, boite] : {std::pair{&a, "CheckJuif"}, std::pair{&b, "CheckIslam"}}) {
            p->setProcessEnvironment(env);
            p->setReadChannel(QProcess::StandardError);
            p->start(QStringLiteral(ORBILUNE_PROGRAMME), {QStringLiteral("--essai-cocher"), QLatin1String(boite)});
        }
        for (auto [p, boite] : {std::pair{&a, "CheckJuif"}, std::pair{&b, "CheckIslam"}}) {
            QByteArray erreurs;
            while (!erreurs.contains(QByteArray("coché ") + boite) && p->waitForReadyRead(60000))
                erreurs += p->readAllStandardError();
            QVERIFY2(erreurs.contains(QByteArray("coché ") + boite), erreurs.constData());
        }
        for (auto [p, signal] : {std::pair{&a, SIGTERM}, std::pair{&b, SIGHUP}}) {
            QVERIFY(::kill(static_cast<pid_t>(p->processId()), signal) == 0);
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QFile f(dossier + "/reglages.ini");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Options]\nJuif=1\nIslam=1\n"));
        QVERIFY(!QFileInfo::exists(reste));
    }

    // Past the user's file-size limit the save fails with its reason in French; the program is
    // not ended by the limit's signal, and the file and its folder are as they were.
    void limiteDeTailleDesFichiers()
    {
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const QString fichier = d.path() + "/config/Orbilune/reglages.ini";
        const QByteArray avant = "; " + QByteArray(6000, 'c') + "\n[Options]\nJuif=0\n";
        ecrit_fichier(fichier, avant);
        QProcessEnvironment env = environnement(d.path() + "/maison");
        env.insert("XDG_CONFIG_HOME", d.path() + "/config");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setChildProcessModifier([] {
            const rlimit limite{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
        p.start(QStringLiteral(ORBILUNE_PROGRAMME),
                {QStringLiteral("--essai-cocher"), QStringLiteral("CheckJuif"),
                 QStringLiteral("--quitter-apres-demarrage")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(erreurs.count(QStringLiteral("\u00a0: fichier trop grand.")), 1);
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
        QCOMPARE(QDir(QFileInfo(fichier).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void anneesEtMois()
    {
        FenetrePrincipale f;
        f.demarre();
        auto* combo1 = f.findChild<QComboBox*>("Combo1");
        auto* combo2 = f.findChild<QComboBox*>("Combo2");
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        auto* labcal = f.findChild<QLabel*>("LabCal");
        combo1->setCurrentIndex(324);
        QCOMPARE(text2->text(), QStringLiteral("Pâques: Impossible à connaitre"));
        QCOMPARE(labcal->text(), QStringLiteral("Calendrier Julien"));
        QCOMPARE(f.paques(), 0.0);
        combo1->setCurrentIndex(1582);
        combo2->setCurrentIndex(10);
        QCOMPARE(labcal->text(), QStringLiteral("Calendrier Grégorien"));
        QCOMPARE(text2->text(), QStringLiteral("Pâques: Dimanche 15 avril"));
        // Every year and month of the selectors draws without failing.
        for (int a : {0, 1, 99, 1582, 1583, 4000})
            for (int m = 0; m < 12; ++m) {
                combo1->setCurrentIndex(a);
                combo2->setCurrentIndex(m);
            }
        // February 2021 starts on a Monday: 28 cells, the others hidden.
        combo1->setCurrentIndex(2021);
        combo2->setCurrentIndex(1);
        QVERIFY(f.findChild<QWidget*>("Jour(28)")->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
        QVERIFY(!f.findChild<QWidget*>("Jour(29)")->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
    }

    void textesSansFaute()
    {
        FenetrePrincipale f;
        f.demarre();
        auto* combo2 = f.findChild<QComboBox*>("Combo2");
        QCOMPARE(combo2->itemText(1), QStringLiteral("Février"));
        QCOMPARE(combo2->itemText(7), QStringLiteral("Août"));
        QCOMPARE(combo2->itemText(11), QStringLiteral("Décembre"));
        const std::pair<const char*, const char*> familles[] = {{"CheckCatho", "Fêtes catholiques"},
                                                                {"CheckOrtho", "Fêtes orthodoxes"},
                                                                {"CheckJuif", "Fêtes juives"},
                                                                {"CheckIslam", "Fêtes musulmanes"}};
        for (const auto& [nom, texte] : familles)
            QCOMPARE(option(f, nom)->text(), QString::fromUtf8(texte));
        QCOMPARE(f.findChild<QLabel*>("Label2(9)")->text(), QStringLiteral("Fêtes mobiles orthodoxes"));
        QCOMPARE(f.findChild<QAction*>("Mcycle")->text(),
                 QStringLiteral("&Répartition des dates de Pâques selon un cycle complet..."));
        QCOMPARE(f.findChild<QToolButton*>("Command10")->toolTip(),
                 QStringLiteral("Pour l'ordre et la gloire éternelle de la grande gidouille."));
    }

    void menuFichierRetitre()
    {
        FenetrePrincipale f;
        f.demarre();
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2025);
        auto* menu = f.findChild<QMenu*>("mFichiers");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(f.findChild<QAction*>("MimprimFetes")->text(), QStringLiteral("Imprimer les fêtes de l'année 2025"));
    }

    void vueDesSaintsEtFetes()
    {
        FenetrePrincipale f;
        f.demarre();
        auto* combo2 = f.findChild<QComboBox*>("Combo2");
        auto jour = [&f](int i) { return f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i)); };
        // April 2025 starts on a Tuesday: Easter (20th) in cell 21, in yellow.
        QCOMPARE(jour(21)->text(), QStringLiteral(" Pâques (Catho)"));
        QCOMPARE(jour(21)->toolTip(), QStringLiteral(" Pâques (Catho)"));
        QVERIFY(!f.findChild<QLabel*>("ImLun(21)")->pixmap().isNull());
        QVERIFY(f.findChild<QLabel*>("Label1")->text().startsWith(QStringLiteral("La Nouvelle Lune a lieu le ")));
        f.bascule_saints();
        QCOMPARE(jour(15)->text(), QStringLiteral("14 St Maxime"));
        QCOMPARE(jour(15)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(jour(21)->toolTip(), QStringLiteral(" Pâques (Catho)"));
        f.bascule_saints();
        QCOMPARE(jour(15)->text(), QStringLiteral("14"));
        // Another month leaves the saints view.
        f.bascule_saints();
        combo2->setCurrentIndex(4);
        QCOMPARE(jour(4)->text(), QStringLiteral(" Fête du travail")); // May 2025 starts on a Thursday
        // A family box rebuilds the lists and the grid.
        auto* list3 = f.findChild<QListWidget*>("List3");
        const int avant = list3->count();
        option(f, "CheckCatho")->setChecked(false);
        QVERIFY(list3->count() < avant);
        QCOMPARE(jour(14)->text(), QStringLiteral("11")); // Joan of Arc gone
    }

    // The saints and sunrise views switch on and back off whether today is in cell 1 (Monday
    // 1 September 2025) or elsewhere; "Configuration" leaves the sunrise view first.
    void vuesAllerRetour()
    {
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lat", "48850");
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lon", "-2350");
        for (const char* maintenant : {"2025-09-01T10:00:00", "2025-04-20T10:00:00"}) {
            qputenv("ORBILUNE_MAINTENANT", maintenant);
            FenetrePrincipale f;
            f.demarre();
            auto grille = [&f] {
                QStringList g;
                for (int i = 1; i <= 37; ++i) {
                    const auto* l = f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i));
                    g << l->text() + QLatin1Char('|') + l->palette().color(QPalette::WindowText).name()
                            + QLatin1Char('|') + l->palette().color(QPalette::Window).name();
                }
                return g;
            };
            auto* cadre = f.findChild<QWidget*>("FCalendrier");
            const QStringList normale = grille();
            const QImage image = cadre->grab().toImage();
            // ORBILUNE_CAPTURE_VUES names a folder where the window is saved at each step.
            const QString captures = QString::fromLocal8Bit(qgetenv("ORBILUNE_CAPTURE_VUES"));
            auto capture = [&](const QString& nom) {
                if (!captures.isEmpty())
                    f.grab().save(
                        QStringLiteral("%1/%2_%3.png").arg(captures, QLatin1String(maintenant).left(10), nom));
            };
            capture(QStringLiteral("0_avant"));
            int etape = 0;
            for (const char* bouton : {"Command2", "Command9", "Command2", "Command9"}) {
                QTest::mouseClick(f.findChild<QWidget*>(QLatin1String(bouton)), Qt::LeftButton);
                QVERIFY2(grille() != normale, bouton);
                capture(QStringLiteral("%1_%2_une_fois").arg(++etape).arg(QLatin1String(bouton)));
                QTest::mouseClick(f.findChild<QWidget*>(QLatin1String(bouton)), Qt::LeftButton);
                QCOMPARE(grille(), normale);
                capture(QStringLiteral("%1_%2_deux_fois").arg(etape).arg(QLatin1String(bouton)));
                QVERIFY(cadre->grab().toImage() == image);
            }
            // One view, then the other, then back to the normal grid from the second one.
            f.bascule_saints();
            f.bascule_lever_coucher();
            f.bascule_lever_coucher();
            QCOMPARE(grille(), normale);
            QStringList a_l_ouverture;
            QTimer::singleShot(0, [&] {
                a_l_ouverture = grille();
                QApplication::activeModalWidget()->close();
            });
            f.bascule_lever_coucher();
            f.findChild<QAction*>("MConfig")->trigger();
            QCOMPARE(a_l_ouverture, normale);
            f.bascule_lever_coucher();
            QVERIFY(grille() != normale);
        }
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
    }

    // July's sunrise in Paris (TZ pinned by the suite) is read in summer time whether today is in
    // December or in June; January's in winter time.
    void leverCoucherALHeureDeChaqueJour()
    {
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lat", "48850");
        plateforme::ecrire_reglage("Orbilune", "Coord", "Lon", "-2350");
        // Today comes back to the suite's day even when a check fails half-way.
        struct RetourAujourdhui {
            ~RetourAujourdhui() { qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00"); }
        } retour;
        QMap<QString, QString> vu;
        for (const char* maintenant : {"2025-12-10T10:00:00", "2025-06-10T10:00:00"}) {
            qputenv("ORBILUNE_MAINTENANT", maintenant);
            FenetrePrincipale f;
            f.demarre();
            for (int mois : {1, 7}) {
                f.findChild<QComboBox*>("Combo2")->setCurrentIndex(mois - 1);
                f.bascule_lever_coucher();
                // 15 January and 15 July 2025 fall on Wednesdays: blank 2 and 1.
                const int cellule = 15 + (mois == 1 ? 2 : 1);
                const QString texte = f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(cellule))->text();
                QVERIFY2(texte.startsWith(QStringLiteral("(15)")), qPrintable(texte));
                if (vu.contains(QString::number(mois)))
                    QCOMPARE(texte, vu[QString::number(mois)]);
                vu[QString::number(mois)] = texte;
                f.bascule_lever_coucher();
            }
        }
        // PyEphem 4.1: 08:38:33 - 17:21:59 and 06:03:25 - 21:49:12, to within 2 minutes.
        auto minutes = [](const QString& t, int debut) {
            return t.mid(debut, 2).toInt() * 60 + t.mid(debut + 3, 2).toInt();
        };
        const QString janvier = vu["1"].right(13), juillet = vu["7"].right(13);
        QVERIFY2(std::abs(minutes(janvier, 0) - (8 * 60 + 39)) <= 2
                     && std::abs(minutes(janvier, 8) - (17 * 60 + 22)) <= 2,
                 qPrintable(janvier));
        QVERIFY2(std::abs(minutes(juillet, 0) - (6 * 60 + 3)) <= 2
                     && std::abs(minutes(juillet, 8) - (21 * 60 + 49)) <= 2,
                 qPrintable(juillet));
    }

    // Text2 follows the current line of List3 when the arrow keys move it.
    void clavierDansLaListe()
    {
        FenetrePrincipale f;
        f.demarre();
        auto* list3 = f.findChild<QListWidget*>("List3");
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        QVERIFY(list3->count() > 3);
        const QString paques = text2->text();
        QTest::mouseClick(list3->viewport(), Qt::LeftButton, {}, list3->visualItemRect(list3->item(0)).center());
        QCOMPARE(text2->text(), list3->item(0)->text());
        for (auto [touche, ligne] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}}) {
            QTest::keyClick(list3, touche);
            QCOMPARE(list3->currentRow(), ligne);
            QCOMPARE(text2->text(), list3->item(ligne)->text());
        }
        QTest::keyClick(list3, Qt::Key_End);
        QCOMPARE(text2->text(), list3->item(list3->count() - 1)->text());
        QVERIFY(!text2->font().bold());
        // Another year shows its Easter again.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2024);
        QVERIFY(text2->text().startsWith(QStringLiteral("Pâques: ")));
        QVERIFY(text2->text() != paques);
    }

    void clicSurLaListe()
    {
        FenetrePrincipale f;
        f.demarre();
        auto* list3 = f.findChild<QListWidget*>("List3");
        list3->addItem(QStringLiteral("Dimanche 20 Avril =  Pâques (Catho) "));
        emit list3->itemClicked(list3->item(list3->count() - 1));
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        QCOMPARE(text2->text(), QStringLiteral("Dimanche 20 Avril =  Pâques (Catho) "));
        QVERIFY(!text2->font().bold());
    }

    // A fixed window offers no maximise button, and keeps its title and menus on a screen
    // smaller than itself (the test screen is).
    void fenetreFixeSurLEcran()
    {
        FenetrePrincipale f;
        f.demarre();
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        const QRect zone = f.screen()->availableGeometry();
        QVERIFY(zone.contains(f.frameGeometry().topLeft()));
    }

    // Every text can be read: what a control cannot hold ends with "…" and is whole in a tooltip.
    void textesLisibles()
    {
        for (const char* cle : {"JF", "Catho", "Ortho", "Juif", "Islam"})
            plateforme::ecrire_reglage("Orbilune", "Options", cle, "1");
        plateforme::ecrire_reglage("Orbilune", "Coord", "Nom", "Artigues-près-Bordeaux");
        FenetrePrincipale f;
        f.demarre();
        using fenetres::EtiquetteAjustee;
        auto cellule = [&f](int i) {
            return dynamic_cast<EtiquetteAjustee*>(f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i)));
        };
        // 13 April 2025 (cell 14): from the top of the cell, centred across; the names that do not
        // fit give way to "…", and the tooltip has them all.
        EtiquetteAjustee* c = cellule(14);
        QVERIFY(c);
        QCOMPARE(c->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(c->coupe());
        QVERIFY(c->mise_en_page().lignes.constLast().endsWith(QChar(0x2026)));
        QVERIFY(c->toolTip().contains(QStringLiteral("Pessah (Juif)"))
                && c->toolTip().contains(QStringLiteral("(Ortho)")));
        // Whit Monday (9 June, cell 15) reads from its first word on; what the cell cannot hold
        // gives way to "…", the tooltip has it whole.
        for (const char* cle : {"Ortho", "Juif", "Islam"})
            f.findChild<QCheckBox*>(QStringLiteral("Check") + QLatin1String(cle))->setChecked(false);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(5);
        c = cellule(15);
        const QStringList lignes = c->mise_en_page().lignes;
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.constFirst(), QStringLiteral("Lundi de"));
        QVERIFY(lignes.constLast().startsWith(QStringLiteral("Pentecôte")));
        QVERIFY(!c->coupe() || lignes.constLast().endsWith(QChar(0x2026)));
        QCOMPARE(c->toolTip(), QStringLiteral(" Lundi de Pentecôte (Catho)"));

        // The town's name, whole; a longer one ends with "…" and is whole in its tooltip.
        auto* ville = dynamic_cast<EtiquetteAjustee*>(f.etiquette_ville());
        QVERIFY(ville);
        QCOMPARE(ville->text(), QStringLiteral("( à Artigues-près-Bordeaux )"));
        QVERIFY(!ville->coupe());
        ville->setText(QStringLiteral("( à Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson-lès-Vitry-le-François )"));
        QVERIFY(ville->coupe());
        QCOMPARE(ville->bulle(), ville->text());

        // Each line of the list has its whole text as tooltip.
        auto* list3 = f.findChild<QListWidget*>("List3");
        QVERIFY(list3->count() > 0);
        for (int i = 0; i < list3->count(); ++i)
            QCOMPARE(list3->item(i)->toolTip(), list3->item(i)->text());

        // A clicked line is set smaller to show whole; one that still cannot ends with "…".
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        const QString moyenne =
            QStringLiteral("Dimanche 13 Avril =  Pessah (Juif) +   Rameaux (Catho) +   Rameaux (Ortho)");
        const QString longue = moyenne + QStringLiteral(" +   Dimanche des Rameaux +   Entrée du Seigneur à Jérusalem");
        for (const QString& ligne : {moyenne, longue}) {
            list3->addItem(ligne);
            emit list3->itemClicked(list3->item(list3->count() - 1));
            QVERIFY(!text2->font().bold());
            QVERIFY(text2->font().pointSizeF() >= 6.5 && text2->font().pointSizeF() <= 8);
            if (text2->text() == ligne) {
                QVERIFY(text2->toolTip().isEmpty());
            } else {
                QVERIFY(text2->text().endsWith(QChar(0x2026)));
                QCOMPARE(text2->toolTip(), ligne);
            }
            // With the program's fonts the line of 13 April shows whole, set smaller.
            QCOMPARE(text2->text() == ligne, ligne == moyenne);
            QCOMPARE(text2->font().pointSizeF() < 8, ligne == moyenne);
        }
    }
};

QTEST_MAIN(TestFenetrePrincipale)
#include "test_fenetre_principale.moc"
