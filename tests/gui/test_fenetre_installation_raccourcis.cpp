// The installer's shortcuts and its uninstallation page, on a temporary tree where every
// folder of the user and of all users is redirected.
#include "install/fenetre_installation.h"
#include "install_outils.h"
#include "platform/bureau.h"
#include "platform/polices.h"
#include "platform/reglages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <sys/stat.h>

using namespace orbilune;
using install_outils::liste;
using installateur::Boite;
using installateur::BoutonsBoite;
using installateur::IconeBoite;
using installateur::Reponse;

class TestInstallRaccourcis : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp_;
    QString support_, racine_, maison_, communs_;
    QList<Boite> boites_;
    std::deque<Reponse> reponses_;

    static void ecrit(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    static QByteArray lit(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    template <class T> static T* controle(FenetreInstallation& f, const char* nom)
    {
        auto* c = f.findChild<T*>(QString::fromUtf8(nom));
        if (!c)
            qFatal("contrôle absent : %s", nom);
        return c;
    }
    static void capture(QWidget& w, const char* nom)
    {
        const QByteArray dossier = qgetenv("ORBILUNE_CAPTURES");
        if (!dossier.isEmpty())
            w.grab().save(QString::fromUtf8(dossier) + "/" + nom + ".png");
    }

    // The medium's description, its installation folder given.
    // The medium's description, its installation folder given, its program and last texts too.
    void description(const QByteArray& repertoire, const QByteArray& programme = "ephem",
                     const QByteArray& infos = QByteArray())
    {
        ecrit(support_ + "/Install.inf",
              "[G\xE9n\xE9ral]\r\nDisqueInstallD\xE9"
              "faut=C\r\nR\xE9pertoireInstallD\xE9"
              "faut="
                  + repertoire
                  + "\r\n"
                    "NomGroupeD\xE9"
                    "faut=\xC9ph\xE9m\xE9rides\r\nProgramme="
                  + programme
                  + "\r\nNomProgramme=Ephem\r\n"
                    "NomAide=ephem.chm\r\nEspaceRequis=1Mo\r\nRaccourciWEB=Oui\r\nURLRaccourciWEB=https://example.org/"
                    "ephem\r\n"
                    "NomRaccourciWEB=Site Ephem\r\n"
                  + infos + "[Fichiers]\r\n[FichiersSystem]\r\n");
    }
    QString applications() const { return maison_ + "/.local/share/applications/Éphémérides"; }
    QString bureau() const { return maison_ + "/Desktop"; }
    QString demarrage() const { return maison_ + "/.config/autostart"; }
    QString favoris() const { return maison_ + "/.local/share/Favoris"; }
    QString installe() const { return racine_ + "/Ephem/Donnees"; }

    // Opens the installer on its installation page with the boxes set, and installs.
    void installe_avec(FenetreInstallation& f, bool demarrage, bool tous)
    {
        QVERIFY(f.demarre());
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        QVERIFY(controle<QCheckBox>(f, "CHIcones")->isChecked());
        controle<QCheckBox>(f, "ChDem")->setChecked(demarrage);
        controle<QCheckBox>(f, "AllUSERs")->setChecked(tous);
        // The copy lets events run: meanwhile neither "Installer" nor "Précédent" can be clicked.
        bool cliquables_pendant = true;
        QTimer::singleShot(0, &f, [&] {
            cliquables_pendant =
                controle<QToolButton>(f, "Command1")->isEnabled() || controle<QPushButton>(f, "BPréc")->isEnabled();
        });
        controle<QToolButton>(f, "Command1")->click();
        QVERIFY(!cliquables_pendant);
        QVERIFY(controle<QPushButton>(f, "BPréc")->isEnabled());
        QCOMPARE(controle<QLabel>(f, "Lfic")->text(), QStringLiteral("Installation terminée"));
    }

    // Opens the installer on its uninstallation page.
    void desinstallation(FenetreInstallation& f)
    {
        QVERIFY(f.demarre());
        f.show();
        controle<QRadioButton>(f, "OptionDépart(2)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        QVERIFY(controle<QWidget>(f, "FrameDésinst")->isVisible());
    }
    // An installation folder holding n files, all in the record of an installation of Ephem.
    void fichiers_installes(int n)
    {
        QDir(installe()).removeRecursively();
        QVERIFY(QDir().mkpath(installe()));
        installateur::Registre r{"Ephem", {}, {}, {}};
        for (int i = 1; i <= n; ++i) {
            const QString f = installe() + QStringLiteral("/f%1.txt").arg(i);
            ecrit(f, "x");
            r.fichiers.push_back(
                {QStringLiteral("f%1.txt").arg(i).toStdString(), *plateforme::etat_fichier(f.toStdString())});
        }
        QVERIFY(installateur::ecrire_registre(installe().toStdString(), r));
    }
    static QStringList dans(const QString& dossier)
    {
        return QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        plateforme::installe_polices();
        support_ = tmp_.filePath("support");
        racine_ = tmp_.filePath("racine");
        maison_ = tmp_.filePath("maison");
        communs_ = tmp_.filePath("communs");
        for (const QString& d : {support_, racine_, maison_, communs_, tmp_.filePath("systeme")})
            QVERIFY(QDir().mkpath(d));
        description("Ephem\\Donnees");
        // The program notes in the home folder that it ran.
        ecrit(support_ + "/ephem", "#!/bin/sh\necho lancé > \"$HOME/lance.txt\"\n");
        QFile(support_ + "/ephem")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ecrit(support_ + "/ephem.chm", "aide");
        ecrit(support_ + "/ephem.png", QByteArray());

        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support_.toUtf8());
        qputenv("ORBILUNE_LECTEURS", racine_.toUtf8());
        qputenv("ORBILUNE_DOSSIER_SYSTEME", tmp_.filePath("systeme").toUtf8());
        qputenv("ORBILUNE_DOSSIERS_COMMUNS", communs_.toUtf8());
        qputenv("HOME", maison_.toUtf8());
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
            qunsetenv(v);
        FenetreInstallation::set_repondeur([this](const Boite& b) {
            boites_.append(b);
            if (!reponses_.empty()) {
                const Reponse r = reponses_.front();
                reponses_.pop_front();
                return r;
            }
            return b.boutons == BoutonsBoite::ok ? Reponse::ok : Reponse::oui;
        });
    }

    void init()
    {
        boites_.clear();
        reponses_.clear();
        QDir(maison_).removeRecursively();
        QDir(communs_).removeRecursively();
        QDir().mkpath(maison_);
        QDir().mkpath(communs_);
        description("Ephem\\Donnees");
    }

    void installationPourLUtilisateur()
    {
        FenetreInstallation f;
        installe_avec(f, true, false);
        QVERIFY(boites_.isEmpty());
        QVERIFY(controle<QLabel>(f, "LabI1")->isVisibleTo(controle<QWidget>(f, "FrameInstall")));
        // The group holds the program, its help and the web site; desktop and startup the
        // program; each shortcut has its launcher beside it.
        QCOMPARE(dans(applications()),
                 (QStringList{"Aide d'Éphémérides.desktop", "Aide d'Éphémérides.lnk", "Ephem.desktop", "Ephem.lnk",
                              "Site Ephem.desktop"}));
        QCOMPARE(dans(bureau()), (QStringList{"Ephem.desktop", "Ephem.lnk"}));
        QCOMPARE(dans(demarrage()), (QStringList{"Ephem.desktop", "Ephem.lnk"}));
        const QByteArray lien = lit(bureau() + "/Ephem.lnk");
        QCOMPARE(int(lien[20]), 3);
        QVERIFY(lien.contains((installe() + "/ephem").toLatin1() + '\0'));
        QVERIFY(dans(maison_ + "/.local/share/Documents récents").isEmpty());
        const QString marque = "X-Orbilune-Installation=" + installe() + "\n";
        QCOMPARE(lit(applications() + "/Ephem.desktop"),
                 ("[Desktop Entry]\nType=Application\nName=Ephem\nExec=\"" + installe() + "/ephem\"\nTerminal=false\n"
                  + marque)
                     .toUtf8());
        QCOMPARE(lit(applications() + "/Aide d'Éphémérides.desktop"),
                 ("[Desktop Entry]\nType=Application\nName=Aide d'Éphémérides\nExec=xdg-open \"" + installe()
                  + "/ephem.chm\"\nTerminal=false\n" + marque)
                     .toUtf8());
        // The site opens from the menu too.
        QCOMPARE(lit(applications() + "/Site Ephem.desktop"),
                 ("[Desktop Entry]\nType=Link\nName=Site Ephem\nURL=https://example.org/ephem\n" + marque).toUtf8());
        // The web shortcut: exactly two lines.
        QCOMPARE(lit(favoris() + "/Site Ephem.url"),
                 QByteArray("[InternetShortcut]\r\nURL=https://example.org/ephem\r\n"));
        capture(f, "install-icones");
    }

    void lanceurQuiDemarreLeProgramme()
    {
        // Installed for the user: the desktop's applications folder shows a launcher that
        // starts the installed program.
        FenetreInstallation f;
        installe_avec(f, false, false);
        QDirIterator it(maison_ + "/.local/share/applications", {"*.desktop"}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList lanceurs;
        while (it.hasNext())
            lanceurs << it.next();
        QVERIFY(lanceurs.contains(applications() + "/Ephem.desktop"));
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty())
            QSKIP("gio absent : le lanceur n'est pas démarré");
        QProcess p;
        p.start(gio, {QStringLiteral("launch"), applications() + "/Ephem.desktop"});
        QVERIFY(p.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(lit(maison_ + "/lance.txt"), QByteArray("lancé\n"), 10000);
    }

    void tousLesUtilisateurs()
    {
        // No all-users applications folder can be made: the group falls back to the user's own,
        // which is said, the box is found unchecked, and the startup shortcut is the user's too.
        // Other users reach the program (the temporary folder is the owner's alone by default).
        QVERIFY(QFile(tmp_.path())
                    .setPermissions(QFile(tmp_.path()).permissions() | QFileDevice::ExeOther | QFileDevice::ReadOther));
        {
            FenetreInstallation f;
            installe_avec(f, true, true);
            QCOMPARE(boites_.size(), 1);
            QVERIFY(QString::fromStdString(boites_[0].texte)
                        .startsWith("Non faits : les raccourcis pour tous les utilisateurs : le groupe " + communs_));
            QVERIFY(!controle<QCheckBox>(f, "AllUSERs")->isChecked());
            QVERIFY(dans(applications()).contains("Ephem.lnk"));
            QVERIFY(dans(bureau()).contains("Ephem.lnk"));
            QVERIFY(dans(demarrage()).contains("Ephem.lnk"));
            QVERIFY(dans(communs_).isEmpty());
        }
        // With the all-users folders there: the group and the startup go there; this system has
        // no all-users desktop or favourites, so only the user's favourites get the web shortcut.
        init();
        QVERIFY(QDir().mkpath(communs_ + "/usr/local/share/applications"));
        QVERIFY(QDir().mkpath(communs_ + "/etc/xdg/autostart"));
        FenetreInstallation f;
        installe_avec(f, true, true);
        QVERIFY(boites_.isEmpty());
        QVERIFY(controle<QCheckBox>(f, "AllUSERs")->isChecked());
        QCOMPARE(dans(communs_ + "/usr/local/share/applications/Éphémérides").size(), 5);
        QCOMPARE(dans(communs_ + "/etc/xdg/autostart"), (QStringList{"Ephem.desktop", "Ephem.lnk"}));
        QVERIFY(!QDir(applications()).exists());
        QVERIFY(dans(bureau()).isEmpty());
        QCOMPARE(dans(favoris()), QStringList{"Site Ephem.url"});

        // The uninstaller finds them all.
        boites_.clear();
        desinstallation(f);
        controle<QPushButton>(f, "Command6")->click();
        QVERIFY(!QDir(communs_ + "/usr/local/share/applications/Éphémérides").exists());
        QVERIFY(dans(communs_ + "/etc/xdg/autostart").isEmpty());
        QVERIFY(dans(favoris()).isEmpty());
    }

    void toutDUnCoup()
    {
        // Shortcuts, launchers and settings go first; then the three files at once.
        QDir(racine_ + "/Ephem").removeRecursively();
        {
            FenetreInstallation i;
            installe_avec(i, true, false);
        }
        QVERIFY(plateforme::ecrire_reglage("Ephem", "Options", "JF", "1"));
        fichiers_installes(3);
        ecrit(installe() + "/note.txt", "à moi");
        boites_.clear();
        FenetreInstallation f;
        desinstallation(f);
        QVERIFY(boites_.isEmpty());
        QCOMPARE(liste(f), (QStringList{"ephem", "ephem.chm", "f1.txt", "f2.txt", "f3.txt"}.mid(2)));
        capture(f, "install-desinstallation");
        reponses_ = {Reponse::oui, Reponse::non};
        controle<QPushButton>(f, "Uninst")->click();
        QCOMPARE(boites_.size(), 3);
        const std::string titre = "Désinstallation d'Ephem";
        QCOMPARE(
            boites_[0],
            (Boite{IconeBoite::question, BoutonsBoite::oui_non, titre,
                   "Voulez-vous supprimer TOUS les fichiers de '' " + installe().toStdString() + " '' ????", true}));
        QCOMPARE(boites_[1].texte,
                 std::string("Voudrez-vous confirmer la suppression des fichiers un par un "
                             "(recommandé).\r\n           Il y a 3 fichiers ?\r\n\r\n- Si vous "
                             "cliquez sur Non tous les fichiers partiront d'un coup..."));
        QCOMPARE(boites_[1].titre, titre);
        // The user's note, which the record does not hold, is kept and named.
        QCOMPARE(boites_[2].texte,
                 "Ajoutés ou modifiés depuis l'installation, ces fichiers sont gardés :\r\n" + installe().toStdString()
                     + "/note.txt");
        QCOMPARE(dans(installe()), QStringList{"note.txt"});
        QVERIFY(liste(f).isEmpty());
        for (const QString& d : {bureau(), demarrage(), favoris()})
            QVERIFY2(dans(d).isEmpty(), qPrintable(d));
        QVERIFY(!QDir(applications()).exists());
        QVERIFY(!QFile::exists(QString::fromStdString(plateforme::fichier_reglages("Ephem"))));
    }

    void dossierSansTrace()
    {
        // A folder without a record of this program is refused as the page opens: nothing is
        // offered, no question is asked, the settings stay.
        QDir(racine_ + "/Ephem").removeRecursively();
        QDir().mkpath(installe());
        ecrit(installe() + "/these.odt", "thèse");
        QVERIFY(plateforme::ecrire_reglage("Ephem", "Options", "JF", "1"));
        FenetreInstallation f;
        desinstallation(f);
        QCOMPARE(boites_,
                 QList<Boite>{(Boite{IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation",
                                     installateur::texte_sans_registre(installe().toStdString(), "Ephem")})});
        QVERIFY(liste(f).isEmpty());
        QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
        QCOMPARE(dans(installe()), QStringList{"these.odt"});
        QCOMPARE(QString::fromStdString(plateforme::lire_reglage("Ephem", "Options", "JF", "?")), QStringLiteral("1"));
    }

    void unParUn_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("reponses"); // after the two first questions
        QTest::addColumn<QStringList>("restants");
        QTest::newRow("oui non oui") << 3 << QList<int>{int(Reponse::oui), int(Reponse::non), int(Reponse::oui)}
                                     << QStringList{"f2.txt"};
        // Cancelled, the questions leave every file: none goes before the last answer.
        QTest::newRow("annuler au deuxième de cinq") << 5 << QList<int>{int(Reponse::oui), int(Reponse::annuler)}
                                                     << QStringList{"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"};
    }
    void unParUn()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, reponses);
        QFETCH(QStringList, restants);
        fichiers_installes(n);
        FenetreInstallation f;
        desinstallation(f);
        reponses_ = {Reponse::oui, Reponse::oui};
        for (int r : reponses)
            reponses_.push_back(Reponse(r));
        controle<QPushButton>(f, "Uninst")->click();
        QCOMPARE(boites_.size(), 2 + reponses.size());
        QCOMPARE(boites_[2],
                 (Boite{IconeBoite::information, BoutonsBoite::oui_non_annuler, "Alors ?", "Supprimer f1.txt ?"}));
        QCOMPARE(boites_.back().texte, "Supprimer f" + std::to_string(reponses.size()) + ".txt ?");
        QCOMPARE(dans(installe()), QStringList{"desinstallation.lst"} + restants);
        QCOMPARE(liste(f), restants);
        QVERIFY(controle<QPushButton>(f, "Uninst")->isEnabled());
    }

    void annulerLeChoixUnParUn()
    {
        // Cancelled (Escape), the question of one by one deletes nothing: "Non" would send every
        // file at once.
        fichiers_installes(3);
        FenetreInstallation f;
        desinstallation(f);
        reponses_ = {Reponse::oui, Reponse::annuler};
        controle<QPushButton>(f, "Uninst")->click();
        QCOMPARE(dans(installe()), (QStringList{"desinstallation.lst", "f1.txt", "f2.txt", "f3.txt"}));
    }

    void dossierVideEtGroupePersonnel()
    {
        // An empty folder: shortcuts and settings go, no question. A group holding a file of the
        // user's own keeps its folder and that file; shortcuts of the same names that this
        // installation did not write stay where they are.
        QDir(racine_ + "/Ephem").removeRecursively();
        {
            FenetreInstallation i;
            installe_avec(i, false, false);
        }
        fichiers_installes(0);
        ecrit(applications() + "/mes notes.txt", "à moi");
        ecrit(demarrage() + "/Ephem.desktop", "[Desktop Entry]\nType=Application\nExec=autre\n");
        ecrit(demarrage() + "/Ephem.lnk", QByteArray::fromStdString(plateforme::lien_shell("/usr/bin/autre")));
        ecrit(favoris() + "/Site Ephem.url", "[InternetShortcut]\r\nURL=https://example.org/autre\r\n");
        QVERIFY(plateforme::ecrire_reglage("Ephem", "Coord", "Lat", "48856"));
        FenetreInstallation f;
        desinstallation(f);
        controle<QPushButton>(f, "Uninst")->click();
        QVERIFY(boites_.isEmpty());
        QCOMPARE(dans(applications()), QStringList{"mes notes.txt"});
        QCOMPARE(dans(bureau()), QStringList());
        QCOMPARE(dans(demarrage()), (QStringList{"Ephem.desktop", "Ephem.lnk"}));
        QCOMPARE(dans(favoris()), QStringList{"Site Ephem.url"});
        QCOMPARE(QString::fromStdString(plateforme::lire_reglage("Ephem", "Coord", "Lat", "?")), QStringLiteral("?"));
    }

    void descriptionIllisible()
    {
        // Install.inf as a folder, then as a pipe: the wizard does not open, says why, and
        // never waits on the pipe.
        const QString inf = support_ + "/Install.inf";
        QFile::remove(inf);
        QVERIFY(QDir().mkdir(inf));
        {
            FenetreInstallation f;
            QVERIFY(!f.demarre());
        }
        QVERIFY(QDir().rmdir(inf));
        QCOMPARE(::mkfifo(QFile::encodeName(inf).constData(), 0600), 0);
        {
            FenetreInstallation f;
            QVERIFY(!f.demarre());
        }
        QVERIFY(QFile::remove(inf));
        QCOMPARE(boites_.size(), 2);
        QCOMPARE(boites_[0],
                 (Boite{IconeBoite::critique, BoutonsBoite::ok, "Assistant installateur",
                        "Installation impossible, le fichier Install.INF ne peut pas être lu : c'est un "
                        "dossier."}));
        QCOMPARE(boites_[1].texte,
                 std::string("Installation impossible, le fichier Install.INF ne peut pas être lu : "
                             "ce n'est pas un fichier ordinaire."));
        QVERIFY(dans(maison_).isEmpty());
    }

    void rienAvantLInstallation()
    {
        // Opening the wizard, visiting its pages and leaving creates nothing, not even the
        // shared files' folder of the home.
        qunsetenv("ORBILUNE_DOSSIER_SYSTEME");
        {
            FenetreInstallation f;
            QVERIFY(f.demarre());
            f.show();
            controle<QRadioButton>(f, "OptionDépart(1)")->click();
            controle<QPushButton>(f, "BSuiv")->click();
            controle<QPushButton>(f, "BPréc")->click();
            controle<QRadioButton>(f, "OptionDépart(2)")->click();
            controle<QPushButton>(f, "BSuiv")->click();
            controle<QPushButton>(f, "Annul")->click();
        }
        qputenv("ORBILUNE_DOSSIER_SYSTEME", tmp_.filePath("systeme").toUtf8());
        QVERIFY2(dans(maison_).isEmpty(), qPrintable(dans(maison_).join(' ')));
    }

    void supportHostile()
    {
        // A program named out of the installation folder, final texts in HTML that loads a local
        // file, a link standing where the desktop's launcher goes: the texts are shown as written,
        // the program is named among the files not copied, no launcher points at it, and the file
        // behind the link is left as it was.
        const QString dehors = tmp_.filePath("dehors.desktop");
        ecrit(dehors, "à moi");
        QVERIFY(QDir().mkpath(bureau()));
        QVERIFY(QFile::link(dehors, bureau() + "/Ephem.desktop"));
        const QByteArray html = "<h1>Titre</h1><img src=\"" + dehors.toUtf8() + "\">";
        description("Ephem\\Donnees", "../../x", "Info1=" + html + "\r\n");
        FenetreInstallation f;
        QVERIFY(f.demarre());
        auto* label8 = controle<QLabel>(f, "Label8");
        QCOMPARE(label8->text(), QString::fromUtf8(html));
        QCOMPARE(label8->textFormat(), Qt::PlainText);
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        controle<QToolButton>(f, "Command1")->click();
        QCOMPARE(controle<QLabel>(f, "Lfic")->text(),
                 QStringLiteral("Installation incomplète : 1 fichier(s) non copié(s)"));
        QCOMPARE(controle<QLabel>(f, "Lfic")->toolTip(),
                 QStringLiteral("../../x : ce n'est pas un simple nom de fichier"));
        QVERIFY(controle<QPushButton>(f, "BSuiv")->isEnabled());
        QCOMPARE(boites_.size(), 2);
        QCOMPARE(boites_[1],
                 (Boite{IconeBoite::exclamation, BoutonsBoite::ok, "Assistant Installation",
                        "Installation incomplète : 1 fichier(s) non copié(s) :\n../../x : ce n'est pas un "
                        "simple nom de fichier"}));
        QCOMPARE(dans(applications()),
                 (QStringList{"Aide d'Éphémérides.desktop", "Aide d'Éphémérides.lnk", "Site Ephem.desktop"}));
        QCOMPARE(dans(bureau()), QStringList{"Ephem.desktop"});
        QVERIFY(QFileInfo(bureau() + "/Ephem.desktop").isSymLink());
        QCOMPARE(lit(dehors), QByteArray("à moi"));
        QVERIFY(!QFile::exists(tmp_.filePath("x")));
    }

    void titreEtLecteur()
    {
        // The title names the program installed, the application the installer; the drive list
        // shows the root by a short name, and the question about free space names the drive so.
        FenetreInstallation::prepare_application();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Assistant installateur"));
        QVERIFY(QDir(racine_ + "/Ephem").removeRecursively());
        description("Ephem\\Donnees");
        ecrit(support_ + "/Install.inf",
              lit(support_ + "/Install.inf").replace("EspaceRequis=1Mo", "EspaceRequis=99999999999Mo"));
        FenetreInstallation f;
        QVERIFY(f.demarre());
        QCOMPARE(f.windowTitle(), QStringLiteral("Ephem"));
        QCOMPARE(controle<QComboBox>(f, "Drive1")->currentText(), QStringLiteral("racine"));
        QCOMPARE(controle<QComboBox>(f, "Drive1")->currentData().toString(), racine_);
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        reponses_ = {Reponse::non};
        controle<QToolButton>(f, "Command1")->click();
        QCOMPARE(boites_.size(), 1);
        QCOMPARE(boites_[0].titre, std::string(" oh, oh ??"));
        QVERIFY2(boites_[0].texte.starts_with(" Il me semble que le lecteur racine ne contient pas les 99999999999 Mo"),
                 boites_[0].texte.c_str());
        QVERIFY(!QDir(installe()).exists());
    }

    void dossierDisparu()
    {
        QDir(installe()).removeRecursively();
        FenetreInstallation f;
        desinstallation(f);
        QCOMPARE(boites_.size(), 1);
        QCOMPARE(boites_[0],
                 (Boite{IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation",
                        "Le répertoire : " + installe().toStdString()
                            + " n'existe plus, la désinstallation n'est pas possible"}));
        QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
        // Found again later in the same run, it stays off.
        fichiers_installes(1);
        controle<QPushButton>(f, "BPréc")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
        QVERIFY(controle<QPushButton>(f, "Command6")->isEnabled());
    }

    void dossiersRefuses_data()
    {
        QTest::addColumn<QByteArray>("repertoire");
        QTest::addColumn<QString>("raison");
        QTest::newRow("racine vide") << QByteArray() << "est la racine d'un disque";
        QTest::newRow("lien symbolique") << QByteArray("lien") << "est atteint par un lien symbolique";
        QTest::newRow("sous un lien") << QByteArray("lien/sous") << "est atteint par un lien symbolique";
        QTest::newRow("remonte") << QByteArray("Ephem\\..\\..") << "n'est pas sous la racine de l'installation";
    }
    void dossiersRefuses()
    {
        QFETCH(QByteArray, repertoire);
        QFETCH(QString, raison);
        // A folder elsewhere, reached through a link below the root.
        const QString ailleurs = tmp_.filePath("ailleurs");
        QDir(ailleurs).removeRecursively();
        ecrit(ailleurs + "/precieux.txt", "x");
        ecrit(ailleurs + "/sous/precieux.txt", "x");
        QFile::remove(racine_ + "/lien");
        QVERIFY(QFile::link(ailleurs, racine_ + "/lien"));
        ecrit(racine_ + "/racine.txt", "x");
        description(repertoire);
        FenetreInstallation f;
        desinstallation(f);
        QCOMPARE(boites_.size(), 1);
        QCOMPARE(boites_[0].titre, std::string("Échec à la désinstallation"));
        QVERIFY2(QString::fromStdString(boites_[0].texte).contains(raison), boites_[0].texte.c_str());
        QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
        QVERIFY(liste(f).isEmpty());
        controle<QPushButton>(f, "Command6")->click();
        QCOMPARE(dans(ailleurs), (QStringList{"precieux.txt", "sous"}));
        QVERIFY(QFile::exists(racine_ + "/racine.txt"));
    }

    void dossiersProtegesDeLaMaison()
    {
        // With the home folder as the root: the home itself, the applications folder and a
        // folder that holds the desktop are all refused.
        qputenv("ORBILUNE_LECTEURS", tmp_.path().toUtf8());
        const QByteArray cas[][2] = {{"maison", "est le dossier personnel ou le contient"},
                                     {"maison\\.local\\share\\applications", "est un dossier spécial du bureau"},
                                     {"maison\\.local", "est un dossier spécial du bureau"},
                                     {"systeme", "est le dossier système ou le contient"}};
        for (const auto& c : cas) {
            boites_.clear();
            QVERIFY(QDir().mkpath(maison_ + "/.local/share/applications"));
            ecrit(maison_ + "/.local/garde.txt", "x");
            description(c[0]);
            FenetreInstallation f;
            desinstallation(f);
            QCOMPARE(boites_.size(), 1);
            QVERIFY2(QString::fromStdString(boites_[0].texte).contains(QString::fromUtf8(c[1])),
                     boites_[0].texte.c_str());
            QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
            QVERIFY(QFile::exists(maison_ + "/.local/garde.txt"));
        }
        qputenv("ORBILUNE_LECTEURS", racine_.toUtf8());
    }
};

QTEST_MAIN(TestInstallRaccourcis)
#include "test_fenetre_installation_raccourcis.moc"
