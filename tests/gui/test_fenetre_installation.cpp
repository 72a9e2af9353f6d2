/*
 * Tests drive the installation wizard window against a temporary tree built once in initTestCase.
 * The tree holds an install medium with a Windows-1252 Install.inf, a program, its help and data
 * files, and a system folder that already holds one file named like a program file. Environment
 * variables point the wizard's medium, drive list, system folder, home, shared folders and launch
 * and open journals into that tree. A responder, set once, records every message box in boites_
 * and answers it, and init empties that record before each test. The slots check the pages and
 * copied files, what a screen reader gets, name elision, icon drawing and gradient pixels.
 */
#include "install/fenetre_installation.h"
#include "install_outils.h"
#include "install/dessins_assistant.h"
#include "platform/polices.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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

class TestInstall : public QObject {
    Q_OBJECT

private:
    // Root of every path the tests use; the medium, drives, system folder and home all live under
    // it.
    QTemporaryDir tmp_;
    QString support_, racine_, systeme_, journal_;
    // Every message box the responder was asked to answer since the last init, in order.
    QList<Boite> boites_;

    // Opening with WriteOnly truncates, so a second call on the same path replaces the old
    // content, as the second run in installationComplete relies on.
    static void ecrit(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // Looks up a QLabel by object name through controle and returns its text.
    static QString texte(FenetreInstallation& f, const char* nom) { return controle<QLabel>(f, nom)->text(); }
    // Keeps a picture of the window when ORBILUNE_CAPTURES names a folder.
    static void capture(QWidget& w, const char* nom)
    {
        // Nothing is saved when the variable is unset or empty, so captures cost nothing in
        // ordinary runs.
        const QByteArray dossier = qgetenv("ORBILUNE_CAPTURES");
        if (!dossier.isEmpty())
            w.grab().save(QString::fromUtf8(dossier) + "/" + nom + ".png");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        // Fonts are installed before any window exists, so every later window and grab uses them.
        plateforme::installe_polices();
        support_ = tmp_.filePath("support");
        racine_ = tmp_.filePath("racine");
        systeme_ = tmp_.filePath("systeme");
        journal_ = tmp_.filePath("lancements.txt");
        // The home folder is created too, so HOME never names a missing folder.
        for (const QString& d : {support_, racine_, systeme_, tmp_.filePath("maison")})
            QVERIFY(QDir().mkpath(d));
        // The medium: a description in Windows-1252, a program, its help, two files, a shared file.
        ecrit(support_ + "/Install.inf",
              "[G\xE9n\xE9ral]\r\nDisqueInstallD\xE9"
              "faut=C\r\nR\xE9pertoireInstallD\xE9"
              "faut=Ephem\\Donnees\r\n"
              "NomGroupeD\xE9"
              "faut=\xC9ph\xE9m\xE9rides\r\nProgramme=ephem\r\nNomProgramme=Ephem\r\nNomAide=ephem.chm\r\n"
              "EspaceRequis=1Mo\r\nInfo1=Ephem est install\xE9.\r\nInfo2=Bonne lecture !\r\n"
              "[Fichiers]\r\nF1=lune.txt\r\nF2=commun.txt\r\n[FichiersSystem]\r\nFs1=partage.so\r\n");
        ecrit(support_ + "/ephem", "#!/bin/sh\n");
        // Only the owner gets execute here; the check at 138 then shows that the installed copy
        // keeps the executable bit.
        QFile(support_ + "/ephem")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char* f : {"ephem.chm", "lune.txt", "commun.txt", "partage.so"})
            ecrit(support_ + "/" + f, f);
        // A file of the same name as a program file is already in the system folder.
        ecrit(systeme_ + "/commun.txt", "du système");

        // Each variable redirects one place the wizard reads or writes, so no test touches the
        // real system.
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support_.toUtf8());
        qputenv("ORBILUNE_LECTEURS", racine_.toUtf8());
        qputenv("ORBILUNE_DOSSIER_SYSTEME", systeme_.toUtf8());
        qputenv("HOME", tmp_.filePath("maison").toUtf8());
        // The shortcuts stay in the temporary tree too.
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
            qunsetenv(v);
        qputenv("ORBILUNE_DOSSIERS_COMMUNS", tmp_.filePath("communs").toUtf8());
        qputenv("ORBILUNE_JOURNAL_LANCEMENT", journal_.toUtf8());
        qputenv("ORBILUNE_JOURNAL_OUVERTURE", tmp_.filePath("ouvertures.txt").toUtf8());
        // Boxes with only an OK button get ok; every question gets oui, so the wizard always
        // proceeds.
        FenetreInstallation::set_repondeur([this](const Boite& b) {
            boites_.append(b);
            return b.boutons == installateur::BoutonsBoite::ok ? Reponse::ok : Reponse::oui;
        });
    }

    // Runs before each test slot, so each test's box count starts at zero.
    void init() { boites_.clear(); }

    void installationComplete()
    {
        FenetreInstallation f;
        // demarre must succeed before the controls hold the medium's values checked below.
        QVERIFY(f.demarre());
        f.show();
        // The group name starts with a vowel, so the welcome text elides "de" to "d'".
        QCOMPARE(texte(f, "LabInfo"), QStringLiteral("Bienvenue dans le programme d'installation d'Éphémérides"));
        QCOMPARE(controle<QToolButton>(f, "Command1")->text(), QStringLiteral("Installation du programme Ephem"));
        QCOMPARE(controle<QToolButton>(f, "Command3")->text(), QStringLiteral("Lancer Ephem"));
        QCOMPARE(texte(f, "Label2"), QStringLiteral("2.0.0"));
        QCOMPARE(texte(f, "Label8"), QStringLiteral("Ephem est installé."));
        // The backslash of the description's install folder is shown as a slash.
        QCOMPARE(controle<QLineEdit>(f, "Reper")->text(), QStringLiteral("Ephem/Donnees"));
        QCOMPARE(controle<QComboBox>(f, "Drive1")->currentData().toString(), racine_);
        QCOMPARE(controle<QLabel>(f, "Label6")->toolTip(), systeme_);
        // Next stays disabled until a start option is chosen.
        QVERIFY(!controle<QPushButton>(f, "BSuiv")->isEnabled());
        QVERIFY(!controle<QWidget>(f, "Picture2")->isVisible());
        capture(f, "install-depart");

        // Option 1 selects installation and enables Next.
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        auto* suivant = controle<QPushButton>(f, "BSuiv");
        QVERIFY(suivant->isEnabled());
        suivant->click();
        QVERIFY(controle<QWidget>(f, "FrameInstall")->isVisible());
        QVERIFY(!controle<QWidget>(f, "FrameDépart")->isVisible());
        QVERIFY(!suivant->isEnabled());

        // Back and forth keeps what the user set.
        controle<QCheckBox>(f, "ChDem")->setChecked(true);
        // On the start page Previous is disabled, and the checkbox state set on the install page
        // survives the round trip.
        controle<QPushButton>(f, "BPréc")->click();
        QVERIFY(controle<QWidget>(f, "FrameDépart")->isVisible());
        QVERIFY(!controle<QPushButton>(f, "BPréc")->isEnabled());
        suivant->click();
        QVERIFY(controle<QCheckBox>(f, "ChDem")->isChecked());
        controle<QCheckBox>(f, "ChDem")->setChecked(false);

        // A complete copy raises no message box with these files, so boites_ stays empty.
        controle<QToolButton>(f, "Command1")->click();
        const QString dossier = racine_ + "/Ephem/Donnees";
        QVERIFY(boites_.isEmpty());
        QCOMPARE(lit(dossier + "/ephem"), QByteArray("#!/bin/sh\n"));
        QCOMPARE(lit(dossier + "/ephem.chm"), QByteArray("ephem.chm"));
        QCOMPARE(lit(dossier + "/lune.txt"), QByteArray("lune.txt"));
        // commun.txt, listed among the program files, must not reach the install folder while a
        // file of that name sits in the system folder.
        QVERIFY(!QFile::exists(dossier + "/commun.txt"));
        // Files listed under [FichiersSystem] go to the system folder, not the install folder.
        QCOMPARE(lit(systeme_ + "/partage.so"), QByteArray("partage.so"));
        QVERIFY(QFileInfo(dossier + "/ephem").isExecutable());
        QCOMPARE(texte(f, "Label6"), QStringLiteral("2 fichier(s) copié(s)"));
        QCOMPARE(texte(f, "Lfic"), QStringLiteral("Installation terminée"));
        // After installing, Next becomes "Terminer >" and Cancel is disabled.
        QCOMPARE(suivant->text(), QStringLiteral("Terminer >"));
        QVERIFY(suivant->isEnabled());
        QVERIFY(!controle<QPushButton>(f, "Annul")->isEnabled());
        QVERIFY(controle<QWidget>(f, "PB")->isVisible());
        capture(f, "install-installation");

        // A second run leaves the installed program alone when it is at least as recent.
        ecrit(dossier + "/ephem", "déjà là");
        // A modification time one day ahead makes the installed program newer than the medium's
        // copy.
        QFile(dossier + "/ephem")
            .setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
        // The tooltip is cleared so the check at 154 shows that the second run set none, as well
        // as leaving the program's bytes unchanged.
        controle<QLabel>(f, "Lfic")->setToolTip(QString());
        controle<QToolButton>(f, "Command1")->click();
        QCOMPARE(lit(dossier + "/ephem"), QByteArray("déjà là"));
        QCOMPARE(controle<QLabel>(f, "Lfic")->toolTip(), QString());

        suivant->click();
        // Pages are numbered from 0: start, install, then final at 2.
        QCOMPARE(f.page(), 2);
        QVERIFY(controle<QWidget>(f, "Picture2")->isVisible());
        QVERIFY(!controle<QWidget>(f, "PB")->isVisible());
        capture(f, "install-finale");
        // The final page: black at the left edge, full blue at the right.
        const QImage fond = static_cast<BoiteImage*>(controle<QWidget>(f, "Picture2"))->image();
        QCOMPARE(fond.pixelColor(0, 100), QColor(0, 0, 0));
        QCOMPARE(fond.pixelColor(fond.width() - 1, 100), QColor(0, 0, 255));

        // Launching writes the program's full path and a newline to the launch journal, and the
        // window then reports itself finished.
        controle<QToolButton>(f, "Command3")->click();
        QVERIFY(f.termine());
        QCOMPARE(lit(journal_), (dossier + "/ephem\n").toUtf8());
    }

    void lectureDEcran()
    {
        // What a screen reader reads of each page: the window as a window, every control that
        // acts named, every label's text, no name made of a number alone, the drive list's
        // choice as its value and the copy's progress as a value.
        FenetreInstallation f;
        QVERIFY(f.demarre());
        f.show();
        // Walks the accessibility tree from the window and gathers every fault for the page named
        // in the failure message.
        const auto examine = [&](const char* page) {
            QStringList fautes;
            std::function<void(QAccessibleInterface*)> parcourt = [&](QAccessibleInterface* i) {
                // Invisible nodes are skipped, so the hidden frames of other pages are not judged.
                if (!i || !i->isValid() || i->state().invisible)
                    return;
                const QString nom = i->text(QAccessible::Name).trimmed();
                const QString qui = i->object() ? i->object()->objectName() : QString();
                // A node counts as acting when it takes focus or has a button, combo box or radio
                // button role.
                const bool actif = i->state().focusable || i->role() == QAccessible::PushButton
                    || i->role() == QAccessible::ComboBox || i->role() == QAccessible::RadioButton;
                if ((actif || i->role() == QAccessible::Graphic) && nom.isEmpty())
                    fautes << qui + " sans nom";
                // The pattern matches names made only of digits, spaces, dots, commas and percent
                // signs, such as "2.0.0" or "75 %".
                if (!nom.isEmpty() && QRegularExpression(QStringLiteral("^[\\d\\s.,%]+$")).match(nom).hasMatch())
                    fautes << qui + " nommé d'un nombre : " + nom;
                // A label showing text, not a pixmap, must expose that text inside its accessible
                // name.
                if (auto* l = qobject_cast<QLabel*>(i->object()); l && l->pixmap().isNull() && !nom.contains(l->text()))
                    fautes << qui + " cache son texte « " + l->text() + " » derrière « " + nom + " »";
                // A node with the generic Client role counts as a fault.
                if (i->role() == QAccessible::Client)
                    fautes << qui + " sans rôle (remplissage)";
                for (int k = 0; k < i->childCount(); ++k)
                    parcourt(i->child(k));
            };
            QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(&f);
            QCOMPARE(fenetre->role(), QAccessible::Window);
            parcourt(fenetre);
            QVERIFY2(fautes.isEmpty(), qPrintable(QString::fromUtf8(page) + " : " + fautes.join("; ")));
        };
        examine("départ");
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        QAccessibleInterface* lecteur = QAccessible::queryAccessibleInterface(controle<QComboBox>(f, "Drive1"));
        QCOMPARE(lecteur->text(QAccessible::Name), QStringLiteral("Dossier racine de l'installation"));
        // The drive list's accessible value must equal the visible current choice.
        QCOMPARE(lecteur->text(QAccessible::Value), controle<QComboBox>(f, "Drive1")->currentText());
        controle<QToolButton>(f, "Command1")->click();
        examine("installation");
        QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(controle<QWidget>(f, "PB"));
        QCOMPARE(barre->role(), QAccessible::ProgressBar);
        QVERIFY(barre->valueInterface());
        // The value says what the bar shows: the share of its width drawn.
        const QImage dessin = static_cast<BoiteImage*>(controle<QWidget>(f, "PB"))->image();
        // Counts pixels along the middle row that share the top-left pixel's colour, i.e. the
        // filled part of the bar.
        int plein = 0;
        while (plein < dessin.width() && dessin.pixelColor(plein, dessin.height() / 2) == dessin.pixelColor(0, 0))
            ++plein;
        const int valeur = barre->valueInterface()->currentValue().toInt();
        // Example: with 150 filled pixels out of 200, 100 * 150 / 200 = 75, so the value must be
        // 74, 75 or 76.
        QVERIFY2(std::abs(valeur - 100 * plein / dessin.width()) <= 1, qPrintable(QString::number(valeur)));
        QVERIFY(valeur > 50);
        // The value text puts a non-breaking space before the percent sign, e.g. "75 %".
        QCOMPARE(barre->text(QAccessible::Value), QStringLiteral("%1\u00A0%").arg(valeur));
        controle<QPushButton>(f, "BPréc")->click();
        // Option 2 leads to the uninstallation page; the route after it goes back to option 1 and
        // presses Next twice to reach the final page.
        controle<QRadioButton>(f, "OptionDépart(2)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        examine("désinstallation");
        controle<QPushButton>(f, "BPréc")->click();
        controle<QRadioButton>(f, "OptionDépart(1)")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        controle<QPushButton>(f, "BSuiv")->click();
        examine("finale");
    }

    void elisionDevantLeNom()
    {
        // "de" before a consonant, "d'" before a vowel, accented or not, or an h, in either case.
        const std::pair<const char*, const char*> cas[] = {
            {"Orbilune", "d'Orbilune"},
            {"Éphémérides", "d'Éphémérides"},
            {"horloge", "d'horloge"},
            {"Ulysse", "d'Ulysse"},
            {"œuvre", "d'œuvre"},
            {"Calendrier", "de Calendrier"},
            {"Zodiaque", "de Zodiaque"},
            {"1900", "de 1900"},
            {"", "de "},
            {"Ïle", "d'Ïle"},
            {"Wagon", "de Wagon"},
            {"Yoga", "de Yoga"},
        };
        // installateur::de takes a name and returns it prefixed by "de " or "d'".
        for (const auto& [nom, attendu] : cas)
            QCOMPARE(installateur::de(nom), std::string(attendu));
    }

    void aideEtDescriptionAbsentes()
    {
        {
            FenetreInstallation f;
            QVERIFY(f.demarre());
            // Opening the help writes its full medium path and a newline to the open journal,
            // without any box.
            controle<QPushButton>(f, "Command2")->click();
            QCOMPARE(lit(tmp_.filePath("ouvertures.txt")), (support_ + "/ephem.chm\n").toUtf8());
            QVERIFY(boites_.isEmpty());
            QFile::rename(support_ + "/ephem.chm", support_ + "/ailleurs.chm");
            controle<QPushButton>(f, "Command2")->click();
            // The help is renamed back before the assertions, so a failed check still leaves the
            // medium whole for later tests.
            QFile::rename(support_ + "/ailleurs.chm", support_ + "/ephem.chm");
            QCOMPARE(boites_.size(), 1);
            QCOMPARE(
                boites_[0].texte,
                std::string("Le fichier ephem.chm n'est pas dans le répertoire spécifié par le fichier INSTALL.INF"));
            // After the failed open, the button's tooltip still names the expected help path.
            QCOMPARE(controle<QPushButton>(f, "Command2")->toolTip(), support_ + "/ephem.chm");
        }
        boites_.clear();
        // This folder is never created, so there is no Install.inf: demarre fails after exactly
        // one critical OK box.
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", tmp_.filePath("vide").toUtf8());
        FenetreInstallation f;
        QVERIFY(!f.demarre());
        // The medium is restored before the checks, so later tests find it even when a check
        // fails.
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support_.toUtf8());
        QCOMPARE(boites_.size(), 1);
        QCOMPARE(boites_[0],
                 (Boite{installateur::IconeBoite::critique, installateur::BoutonsBoite::ok, "Assistant installateur",
                        "Installation impossible, le fichier Install.INF est absent"}));
    }

    void iconeDuProgramme()
    {
        // An icon file beside the program is drawn at the top-left corner; without one, a generic icon.
        QImage rouge(16, 16, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QVERIFY(rouge.save(tmp_.filePath("prog.png")));
        BoiteImage b;
        // A 16 x 16 icon drawn at the top-left corner covers pixels 0 to 15, so (15, 15) is red
        // and (16, 16) keeps the grey background.
        b.resize(41, 41);
        b.set_fond(Qt::gray);
        dessiner_icone(&b, tmp_.filePath("prog").toStdString());
        QCOMPARE(b.image().pixelColor(15, 15), QColor(Qt::red));
        QCOMPARE(b.image().pixelColor(16, 16), QColor(Qt::gray));
        // The box is cleared before the second drawing, so no red from the first icon can remain.
        b.efface();
        // No image named after this path exists, so the generic icon is drawn.
        dessiner_icone(&b, tmp_.filePath("sans-icone").toStdString());
        QCOMPARE(b.image().pixelColor(10, 7), QColor(0, 0, 128)); // the generic icon's title bar
    }

    void degradeSurLesPixels()
    {
        using O = installateur::OptionsDegrade;
        // One case: a label, the gradient options, a pixel and the colour expected there.
        struct Cas {
            const char* nom;
            O options;
            QPoint point;
            QColor couleur;
        };
        // A 256 x 256 box: a band of 2 units is one pixel.
        const Cas cas[] = {
            {"rien: bleu inversé, à gauche", O{}, {0, 200}, QColor(0, 0, 255)},
            {"rien: noir à droite", O{}, {255, 200}, QColor(0, 0, 0)},
            {"rouge seul, à gauche", O{true, {}, {}, {}, {}, false, {}}, {0, 0}, QColor(0, 0, 0)},
            {"rouge seul, à droite", O{true, {}, {}, {}, {}, false, {}}, {255, 0}, QColor(255, 0, 0)},
            {"rouge seul, au milieu", O{true, {}, {}, {}, {}, false, {}}, {100, 0}, QColor(100, 0, 0)},
            {"vertical: haut", O{{}, true, {}, true, {}, false, {}}, {200, 0}, QColor(0, 0, 0)},
            {"vertical: bas", O{{}, true, {}, true, {}, false, {}}, {200, 255}, QColor(0, 255, 0)},
            {"depuis la fin", O{{}, {}, true, {}, {}, false, true}, {255, 0}, QColor(0, 0, 0)},
            {"depuis la fin, gauche", O{{}, {}, true, {}, {}, false, true}, {0, 0}, QColor(0, 0, 255)},
            // Both directions: each point shows the later band, the larger of its two steps.
            {"deux sens", O{{}, {}, true, true, true, false, {}}, {100, 20}, QColor(0, 0, 100)},
            {"deux sens, coin", O{{}, {}, true, true, true, false, {}}, {255, 255}, QColor(0, 0, 255)},
            {"deux sens, bas", O{{}, {}, true, true, true, false, {}}, {10, 200}, QColor(0, 0, 200)},
        };
        for (const Cas& c : cas) {
            BoiteImage b;
            b.resize(256, 256);
            // Scale and thickness are set only so the check at 334 can show that peindre_degrade
            // restores every setting it changes.
            b.set_largeur_echelle(1000);
            b.set_hauteur_echelle(10);
            b.set_epaisseur(3);
            const auto avant = b.reglages();
            // Example, "rouge seul, au milieu": across 256 pixels red runs from 0 to 255, so x =
            // 100 gets red 100.
            peindre_degrade(&b, c.options);
            QVERIFY2(b.reglages() == avant, c.nom);
            QVERIFY2(b.image().pixelColor(c.point) == c.couleur,
                     qPrintable(QString("%1 : %2").arg(c.nom, b.image().pixelColor(c.point).name())));
        }
        // Not a drawing surface: nothing drawn, nothing changed.
        QLabel l(QStringLiteral("texte"));
        l.resize(50, 20);
        const QImage avant = l.grab().toImage();
        peindre_degrade(&l, {});
        QCOMPARE(l.grab().toImage(), avant);
        QCOMPARE(l.text(), QStringLiteral("texte"));
    }
};

QTEST_MAIN(TestInstall)
#include "test_fenetre_installation.moc"
