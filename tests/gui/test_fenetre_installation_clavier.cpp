// The wizard driven by keys as a user drives it, each case in a private tree listed whole before
// and after: the complete uninstallation asks every question before it touches anything, refuses
// the folders the unattended mode refuses, and every page offers a way on or out.
#include "install/fenetre_installation.h"
#include "install/sans_interface.h"
#include "install/trace.h"
#include "install_outils.h"
#include "platform/polices.h"
#include "platform/reglages.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <sstream>

using namespace orbilune;
using install_outils::controle;
using install_outils::liste;
using installateur::Boite;
using installateur::Reponse;

namespace {

// Answers each message box as it opens with the next key of a list (Escape, or the letter of
// its button), as a user at the keyboard does; keeps the texts of the boxes met.
class Clavier : public QObject {
public:
    explicit Clavier(QList<int> touches)
        : touches_(std::move(touches))
    {
        connect(&minuterie_, &QTimer::timeout, this, [this] { regarde(); });
        minuterie_.start(5);
    }
    QStringList textes;

private:
    void regarde()
    {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || m->property("repondue").toBool())
            return;
        m->setProperty("repondue", true);
        textes << m->text();
        // A box more than the case expects is left by Escape, and the count shows it.
        QTest::keyClick(m, static_cast<Qt::Key>(touches_.isEmpty() ? int(Qt::Key_Escape) : touches_.takeFirst()));
    }

    QList<int> touches_;
    QTimer minuterie_;
};

void ecrit(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The window shown and active, so that the keys reach its focused control.
void montre(QWidget& f)
{
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

// Presses a button from the keyboard: focus on it, then Enter.
void appuie(QWidget& f, const char* nom)
{
    auto* b = controle<QAbstractButton>(f, nom);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
}

constexpr int O = Qt::Key_O, N = Qt::Key_N, Echap = Qt::Key_Escape, Entree = Qt::Key_Return;

} // namespace

class TestInstallClavier : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp_;
    QString support_, maison_;

    // Every file and folder of the private tree but the medium, each file with its bytes' digest.
    QStringList arbre() const
    {
        QStringList l;
        QDirIterator it(tmp_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo i(it.next());
            QString p = QDir(tmp_.path()).relativeFilePath(i.filePath());
            if (p.startsWith(QLatin1String("support")))
                continue;
            QFile f(i.filePath());
            if (i.isFile() && f.open(QIODevice::ReadOnly))
                p += QLatin1Char(' ') + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
            l << p;
        }
        l.sort();
        return l;
    }

    // A fresh private tree: the medium installs `repertoire`; the user's own files around it.
    void nouvel_arbre(const QByteArray& repertoire)
    {
        for (const QString& d : QDir(tmp_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            QDir(tmp_.filePath(d)).removeRecursively();
        ecrit(support_ + "/Install.inf",
              "[G\xE9n\xE9ral]\r\nDisqueInstallD\xE9"
              "faut=C\r\nR\xE9pertoireInstallD\xE9"
              "faut="
                  + repertoire
                  + "\r\nNomGroupeD\xE9"
                    "faut=Ephem\r\nProgramme=ephem\r\nNomProgramme=Ephem\r\nNomAide=ephem.chm\r\n"
                    "EspaceRequis=1Mo\r\nInfo1=Ephem est install\xE9.\r\n[Fichiers]\r\nF1=lune.txt\r\n");
        ecrit(support_ + "/ephem", "#!/bin/sh\n");
        ecrit(support_ + "/ephem.chm", "aide");
        ecrit(support_ + "/lune.txt", "lune");
        QDir().mkpath(tmp_.filePath("systeme"));
        ecrit(maison_ + "/.ssh/authorized_keys", "ssh-ed25519 AAAA moi");
        ecrit(maison_ + "/.ssh/config", "Host *\n");
        ecrit(maison_ + "/.ssh/id_ed25519", "clé privée");
        ecrit(maison_ + "/Documents/notes.txt", "mes notes");
    }

    // The wizard installs with every default; the program then keeps a setting.
    void installe()
    {
        FenetreInstallation::set_repondeur(
            [](const Boite& b) { return b.boutons == installateur::BoutonsBoite::ok ? Reponse::ok : Reponse::oui; });
        {
            FenetreInstallation f;
            QVERIFY(f.demarre());
            controle<QRadioButton>(f, "OptionDépart(1)")->click();
            controle<QPushButton>(f, "BSuiv")->click();
            controle<QToolButton>(f, "Command1")->click();
            QCOMPARE(controle<QLabel>(f, "Lfic")->text(), QStringLiteral("Installation terminée"));
        }
        FenetreInstallation::set_repondeur({});
        QVERIFY(plateforme::ecrire_reglage("Ephem", "Coord", "Lat", "48856"));
    }

    // The wizard opened on its uninstallation page by keys, the boxes answered by `clavier`.
    static void page_desinstallation(FenetreInstallation& f)
    {
        QVERIFY(f.demarre());
        montre(f);
        auto* option = controle<QRadioButton>(f, "OptionDépart(2)");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        appuie(f, "BSuiv");
        QVERIFY(controle<QWidget>(f, "FrameDésinst")->isVisible());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        plateforme::installe_polices();
        support_ = tmp_.filePath("support");
        maison_ = tmp_.filePath("maison");
        qputenv("ORBILUNE_DOSSIER_INSTALLATEUR", support_.toUtf8());
        qputenv("ORBILUNE_LECTEURS", maison_.toUtf8());
        qputenv("ORBILUNE_DOSSIER_SYSTEME", tmp_.filePath("systeme").toUtf8());
        qputenv("ORBILUNE_DOSSIERS_COMMUNS", tmp_.filePath("communs").toUtf8());
        qputenv("HOME", maison_.toUtf8());
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
            qunsetenv(v);
    }

    void cleanup() { FenetreInstallation::set_repondeur({}); }

    void questionsAvantDeToucher_data()
    {
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("intact");
        QTest::addColumn<QStringList>("restent"); // what stays of the installation folder
        QTest::newRow("Échap à la première question") << QList<int>{Echap} << 1 << true << QStringList{};
        QTest::newRow("Non à la première question") << QList<int>{N} << 1 << true << QStringList{};
        QTest::newRow("Échap au choix un par un") << QList<int>{O, Echap} << 2 << true << QStringList{};
        QTest::newRow("Échap au premier fichier") << QList<int>{O, O, Echap} << 3 << true << QStringList{};
        QTest::newRow("Oui, Non puis Échap au dernier fichier")
            << QList<int>{O, O, O, N, Echap} << 5 << true << QStringList{};
        // Answered, the questions lead on: "Non" to one by one sends every file at once.
        QTest::newRow("Non au choix un par un") << QList<int>{O, N} << 2 << false << QStringList{};
        QTest::newRow("Oui, Non, Oui") << QList<int>{O, O, O, N, O} << 5 << false << QStringList{"ephem.chm"};
        QTest::newRow("Non à chaque fichier")
            << QList<int>{O, O, N, N, N} << 5 << false << QStringList{"ephem", "ephem.chm", "lune.txt"};
    }
    void questionsAvantDeToucher()
    {
        QFETCH(QList<int>, touches);
        QFETCH(int, questions);
        QFETCH(bool, intact);
        QFETCH(QStringList, restent);
        nouvel_arbre("Ephem");
        const QStringList vierge = arbre();
        installe();
        const QStringList avant = arbre();
        const QString reglages = QString::fromStdString(plateforme::fichier_reglages("Ephem"));
        QVERIFY(QFile::exists(reglages));

        FenetreInstallation f;
        page_desinstallation(f);
        QCOMPARE(liste(f), (QStringList{"ephem", "ephem.chm", "lune.txt"}));
        Clavier clavier(touches);
        appuie(f, "Uninst");
        QCOMPARE(clavier.textes.size(), questions);
        QCOMPARE(clavier.textes.first(), "Voulez-vous supprimer TOUS les fichiers de '' " + maison_ + "/Ephem '' ????");
        QStringList apres = arbre();
        if (intact) {
            QCOMPARE(apres, avant);
            QCOMPARE(liste(f), (QStringList{"ephem", "ephem.chm", "lune.txt"}));
            return;
        }
        // The shortcuts and the settings are gone; of the folder, the files kept as they were and
        // the record that names them. The settings' folder is the user's own.
        QStringList attendu = vierge;
        for (const QString& a : avant)
            for (const QString& r : restent)
                if (a.startsWith("maison/Ephem/" + r + " ") || (a == QLatin1String("maison/Ephem")))
                    attendu << a;
        if (!restent.isEmpty())
            attendu << QStringLiteral("maison/Ephem/desinstallation.lst");
        for (const QString& a : apres)
            if (a.startsWith(QLatin1String("maison/.config")))
                attendu << a;
        attendu.removeDuplicates();
        attendu.sort();
        for (QString& a : apres)
            if (a.startsWith(QLatin1String("maison/Ephem/desinstallation.lst ")))
                a = QStringLiteral("maison/Ephem/desinstallation.lst");
        QCOMPARE(apres, attendu);
        QVERIFY(!QFile::exists(reglages));
        QCOMPARE(liste(f), restent);
        // The record left describes what remains, and nothing else.
        QStringList enregistres;
        if (const auto r = installateur::lire_registre((maison_ + "/Ephem").toStdString()))
            for (const auto& fichier : r->fichiers)
                enregistres << QString::fromStdString(fichier.nom);
        QCOMPARE(enregistres, restent);
    }

    void dossiersRefusesCommeSansInterface_data()
    {
        QTest::addColumn<QByteArray>("repertoire");
        QTest::addColumn<bool>("trace"); // a record of Ephem naming the folder's first file
        QTest::addColumn<QString>("raison");
        QTest::newRow(".ssh") << QByteArray(".ssh") << false << QStringLiteral("passe par le dossier caché « .ssh »");
        QTest::newRow(".ssh avec une trace")
            << QByteArray(".ssh") << true << QStringLiteral("passe par le dossier caché « .ssh »");
        QTest::newRow("caché plus bas") << QByteArray("Documents\\.ephem") << false
                                        << QStringLiteral("passe par le dossier caché « .ephem »");
        QTest::newRow("Documents") << QByteArray("Documents") << false
                                   << QStringLiteral("ne contient aucune trace d'une installation d'Ephem");
    }
    void dossiersRefusesCommeSansInterface()
    {
        // A medium that points at the user's own folder: no question, nothing deleted, the
        // settings kept; the reason is the unattended mode's, word for word.
        QFETCH(QByteArray, repertoire);
        QFETCH(bool, trace);
        QFETCH(QString, raison);
        nouvel_arbre(repertoire);
        const QString dossier = maison_ + "/" + QString::fromUtf8(repertoire).replace("\\", "/");
        ecrit(dossier + "/fichier", "à moi");
        if (trace) {
            installateur::Registre r{"Ephem", {}, {}, {}};
            const QString f = dossier + "/authorized_keys";
            r.fichiers.push_back({"authorized_keys", *plateforme::etat_fichier(f.toStdString())});
            QVERIFY(installateur::ecrire_registre(dossier.toStdString(), r));
        }
        QVERIFY(plateforme::ecrire_reglage("Ephem", "Coord", "Lat", "48856"));
        const QStringList avant = arbre();

        std::ostringstream sortie, erreurs;
        QCOMPARE(installateur::execute_ligne_de_commande({"--sans-interface", "--desinstaller"}, sortie, erreurs), 2);
        const QString refus = QString::fromStdString(erreurs.str()).remove(QRegularExpression("^install : |\n$"));
        QVERIFY2(refus.contains(raison), qPrintable(refus));
        QCOMPARE(arbre(), avant);

        FenetreInstallation f;
        Clavier clavier({Entree});
        page_desinstallation(f);
        QCOMPARE(clavier.textes, QStringList{refus});
        QVERIFY(liste(f).isEmpty());
        QVERIFY(!controle<QPushButton>(f, "Uninst")->isEnabled());
        appuie(f, "Uninst");
        QCOMPARE(clavier.textes.size(), 1);
        QCOMPARE(arbre(), avant);
    }

    void toujoursUneSuite()
    {
        // Installed, back to the start page and on again: every page offers a way on or out, and
        // "Terminer >" leads to the final page. Back at the start, the uninstallation page too.
        nouvel_arbre("Ephem");
        FenetreInstallation::set_repondeur([](const Boite&) { return Reponse::oui; });
        FenetreInstallation f;
        QVERIFY(f.demarre());
        montre(f);
        auto* suivant = controle<QPushButton>(f, "BSuiv");
        auto* annuler = controle<QPushButton>(f, "Annul");
        const auto une_suite = [&] {
            for (const char* nom : {"BSuiv", "Annul", "Command3", "Command13"})
                if (auto* b = controle<QAbstractButton>(f, nom); b->isVisible() && b->isEnabled())
                    return true;
            return false;
        };
        auto* option = controle<QRadioButton>(f, "OptionDépart(1)");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        appuie(f, "BSuiv");
        appuie(f, "Command1");
        QCOMPARE(controle<QLabel>(f, "Lfic")->text(), QStringLiteral("Installation terminée"));
        QCOMPARE(suivant->text(), QStringLiteral("Terminer >"));
        QVERIFY(suivant->isEnabled() && !annuler->isEnabled());
        appuie(f, "BPréc");
        QCOMPARE(f.page(), 0);
        QVERIFY(une_suite());
        QCOMPARE(suivant->text(), QStringLiteral(" &Suivant >"));
        appuie(f, "BSuiv");
        QCOMPARE(f.page(), 1);
        QVERIFY(controle<QWidget>(f, "FrameInstall")->isVisible());
        QCOMPARE(suivant->text(), QStringLiteral("Terminer >"));
        QVERIFY(suivant->isEnabled());

        // The uninstallation page reached after an installation ends by "Terminer".
        appuie(f, "BPréc");
        auto* desinstaller = controle<QRadioButton>(f, "OptionDépart(2)");
        desinstaller->setFocus();
        QTest::keyClick(desinstaller, Qt::Key_Space);
        appuie(f, "BSuiv");
        QVERIFY(controle<QWidget>(f, "FrameDésinst")->isVisible());
        QCOMPARE(annuler->text(), QStringLiteral("Terminer"));
        QVERIFY(annuler->isEnabled());
        appuie(f, "BPréc");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        appuie(f, "BSuiv");
        QVERIFY(une_suite());

        appuie(f, "BSuiv");
        QCOMPARE(f.page(), 2);
        QVERIFY(controle<QWidget>(f, "Picture2")->isVisible());
        QVERIFY(une_suite());
        appuie(f, "Command13");
        QVERIFY(f.termine());
    }
};

QTEST_MAIN(TestInstallClavier)
#include "test_fenetre_installation_clavier.moc"
