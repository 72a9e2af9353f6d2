// The installation medium as a user meets it, in a temporary home: the wizard installs the
// calendar from the medium built by scripts/remplit-support, the installed calendar starts
// and keeps its settings, and the wizard's uninstaller takes everything away again.
#include "install/fenetre_installation.h"
#include "install_outils.h"
#include "platform/reglages.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;
using install_outils::controle;
using install_outils::lit;
using installateur::Boite;
using installateur::Reponse;

class TestSupportInstallation : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp_;
    QString support_, maison_;
    QList<Boite> boites_;

    // Every file and folder below the temporary home, relative to it.
    QStringList contenu_maison(QDir::Filters quoi = QDir::AllEntries) const
    {
        QStringList l;
        QDirIterator it(maison_, quoi | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            l << QDir(maison_).relativeFilePath(it.next());
        l.sort();
        return l;
    }
    // The files alone (links included), whatever folder holds them.
    QStringList fichiers_maison() const { return contenu_maison(QDir::Files); }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        support_ = qEnvironmentVariable("ORBILUNE_SUPPORT");
        QVERIFY2(QFile::exists(support_ + "/Install.inf"), "support d'installation absent");
        maison_ = tmp_.filePath("maison");
        QVERIFY(QDir().mkpath(maison_));
        QVERIFY(QDir().mkpath(tmp_.filePath("systeme")));
        qputenv("HOME", maison_.toUtf8());
        qputenv("XDG_CONFIG_HOME", (maison_ + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (maison_ + "/.local/share").toUtf8());
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support_.toUtf8());
        qputenv("ORBILUNE_LECTEURS", maison_.toUtf8());
        qputenv("ORBILUNE_DOSSIER_SYSTEME", tmp_.filePath("systeme").toUtf8());
        qputenv("ORBILUNE_DOSSIERS_COMMUNS", tmp_.filePath("communs").toUtf8());
        qputenv("ORBILUNE_JOURNAL_LANCEMENT", tmp_.filePath("lancements.txt").toUtf8());
        qputenv("ORBILUNE_JOURNAL_OUVERTURE", tmp_.filePath("ouvertures.txt").toUtf8());
        FenetreInstallation::set_repondeur([this](const Boite& b) {
            boites_.append(b);
            return b.boutons == installateur::BoutonsBoite::ok ? Reponse::ok : Reponse::oui;
        });
    }

    void installeDemarreEtDesinstalle()
    {
        QCOMPARE(contenu_maison(), QStringList());
        QString reglages;
        {
            // One installer at a time from a medium: this window is closed before the next opens.
            FenetreInstallation f;
            QVERIFY(f.demarre());
            f.show();
            QCOMPARE(controle<QLabel>(f, "LabInfo")->text(),
                     QStringLiteral("Bienvenue dans le programme d'installation d'Orbilune"));
            QCOMPARE(controle<QToolButton>(f, "Command1")->text(),
                     QStringLiteral("Installation du programme Orbilune"));
            QCOMPARE(controle<QLineEdit>(f, "Reper")->text(), QStringLiteral("Orbilune"));

            controle<QRadioButton>(f, "OptionDépart(1)")->click();
            controle<QPushButton>(f, "BSuiv")->click();
            controle<QToolButton>(f, "Command1")->click();
            QCOMPARE(boites_, QList<Boite>());
            QCOMPARE(controle<QLabel>(f, "Lfic")->text(), QStringLiteral("Installation terminée"));

            // The program and each of its files, as they are on the medium.
            const QString dossier = maison_ + "/Orbilune";
            for (const char* nom :
                 {"orbilune", "orbilune.png", "aide-orbilune.html", "Villes.txt", "carte_monde.png"}) {
                const QByteArray octets = lit(dossier + "/" + nom);
                QVERIFY2(!octets.isEmpty() && octets == lit(support_ + "/" + nom), nom);
            }
            QVERIFY(QFileInfo(dossier + "/orbilune").isExecutable());

            // The installed calendar starts from its folder, offscreen, and the user's settings appear.
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
            p.setProcessEnvironment(env);
            p.start(dossier + "/orbilune", {"--quitter-apres-demarrage"});
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(plateforme::ecrire_reglage("Orbilune", "Coord", "Nom", "Paris"));
            reglages = QString::fromStdString(plateforme::fichier_reglages("Orbilune"));
            QVERIFY(QFile::exists(reglages));
            // The shortcuts the description asks for: the group's launchers, the desktop's, the web's.
            const QStringList installes = fichiers_maison();
            for (const char* r : {".local/share/applications/Orbilune/Orbilune.desktop",
                                  ".local/share/applications/Orbilune/Aide d'Orbilune.desktop",
                                  "Desktop/Orbilune.desktop", ".local/share/Favoris/Site d'Orbilune.url"})
                QVERIFY2(installes.contains(QString::fromUtf8(r)), r);
        }

        // The wizard started again from the medium: its complete uninstallation, every question
        // answered Yes, takes the shortcuts, the settings and the files away.
        boites_.clear();
        FenetreInstallation d;
        QVERIFY(d.demarre());
        d.show();
        controle<QRadioButton>(d, "OptionDépart(2)")->click();
        controle<QPushButton>(d, "BSuiv")->click();
        QVERIFY(controle<QWidget>(d, "FrameDésinst")->isVisible());
        controle<QPushButton>(d, "Uninst")->click();
        QVERIFY(!boites_.isEmpty());
        QCOMPARE(boites_.first().titre, std::string("Désinstallation d'Orbilune"));
        QVERIFY(!QFile::exists(reglages));
        // Nothing is left of the installation: no file, none of the folders it created; only the
        // configuration folder that the calendar made for its settings when it ran.
        QCOMPARE(contenu_maison(), QStringList{".config"});
    }

    void sansEcran()
    {
        // Without a screen to show it on, the wizard from the medium says why in French and ends
        // with status 1, instead of the toolkit's abort.
        for (const QStringList& ecran : {QStringList{}, QStringList{"DISPLAY=:9999", "QT_QPA_PLATFORM=xcb"}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QString::fromLatin1(v));
            for (const QString& v : ecran)
                env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(support_ + "/install", {});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                     QStringLiteral("install : aucun écran n'est disponible pour afficher l'assistant d'installation "
                                    "(la variable DISPLAY ou WAYLAND_DISPLAY ne désigne aucun écran joignable). "
                                    "L'installation reste possible sans interface : install --sans-interface (voir "
                                    "install --aide).\n"));
            QCOMPARE(p.readAllStandardOutput(), QByteArray());
        }
    }
};

QTEST_MAIN(TestSupportInstallation)
#include "test_support_installation.moc"
