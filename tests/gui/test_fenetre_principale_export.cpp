// The main window's File menu entry that exports the year's feasts to an iCalendar file.
#include "windows/fenetre_principale.h"
#include "platform/reglages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orbilune;

class TestFenetrePrincipaleExport : public QObject {
    Q_OBJECT

private:
    // Temporary folder that stands in for the config home and HOME and receives every exported
    // file; it lives as long as the test object, so all test functions share it.
    QTemporaryDir dossier_;

    // Reads the whole file as UTF-8, or returns an empty string when it cannot be opened, so a
    // file that was never written reads as empty.
    static QString lit(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Answers the next modal window with `reponse` once it shows; keeps its title and text.
    static void repond(std::function<void(QWidget*)> reponse)
    {
        // Re-arms itself every 50 ms until a modal widget is active, with no retry limit. It must
        // be queued before the call that opens the modal, because that call blocks in the modal's
        // own event loop.
        QTimer::singleShot(50, [reponse] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                repond(reponse);
                return;
            }
            reponse(w);
        });
    }

    // Answers the next message box, keeping its text.
    static void repond_message(QString& message)
    {
        // Captures `message` by reference, so the caller's string must stay alive until the box
        // has been answered.
        repond([&message](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            message = m->text();
            m->accept();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // Settings and home point into the temporary folder, and the current time is pinned
        // through the environment before any window is built, so results do not depend on the
        // machine or the day.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        // Clears the "Orbilune" settings so each window starts from defaults.
        plateforme::supprimer_reglages("Orbilune");
    }

    void entreeApresImprimer()
    {
        FenetrePrincipale f;
        const auto actions = f.findChild<QMenu*>("mFichiers")->actions();
        const auto imp = std::find(actions.begin(), actions.end(), f.findChild<QMenu*>("Mimp")->menuAction());
        // Checks that the print submenu is not last before `imp + 1` is dereferenced.
        QVERIFY(imp != actions.end() && imp + 1 != actions.end());
        QCOMPARE((*(imp + 1))->objectName(), QStringLiteral("MexportIcs"));
        QCOMPARE((*(imp + 1))->text(), QStringLiteral("Exporter les fêtes de l'année (iCalendar)..."));
    }

    void exporteLAnneeAfficheeEtSesFamilles()
    {
        FenetrePrincipale f;
        f.demarre();
        // The combo index is the year itself, as the 2024 title check below confirms.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2024);

        // The menu entry asks where to save, proposing a name for the year shown; cancelling writes nothing.
        QString titre, propose;
        // Installed before `trigger()`, which blocks while the file dialog is open.
        repond([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            titre = d->windowTitle();
            propose = d->selectedFiles().value(0);
            static_cast<QDialog*>(d)->reject();
        });
        f.findChild<QAction*>("MexportIcs")->trigger();
        QCOMPARE(titre, QStringLiteral("Exporter les fêtes de l'année 2024"));
        QVERIFY2(propose.endsWith(QStringLiteral("/fetes-2024.ics")), qPrintable(propose));
        QVERIFY(!QFile::exists(propose));

        const QString chemin = dossier_.filePath(QStringLiteral("mes-fetes.ics"));
        // Skips the dialog and writes straight to the given path.
        f.exporte_icalendar_vers(chemin);
        const QString texte = lit(chemin);
        QVERIFY(texte.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        // Easter 2024 fell on 31 March. DTEND is the following day because the end date is
        // exclusive, and lines end in CRLF as iCalendar requires.
        QVERIFY(texte.contains(QStringLiteral("DTSTART;VALUE=DATE:20240331\r\nDTEND;VALUE=DATE:20240401\r\n"
                                              "SUMMARY:Pâques (Catho)\r\n")));
        QVERIFY(!texte.contains(QStringLiteral("Fêtes musulmanes")));

        // The ticked boxes decide the families.
        f.findChild<QCheckBox*>("CheckIslam")->setChecked(true);
        f.findChild<QCheckBox*>("CheckCatho")->setChecked(false);
        // Rewrites the same file from the boxes' current state and reports success as a bool.
        QVERIFY(f.ecrit_icalendar(chemin));
        const QString autre = lit(chemin);
        QVERIFY(autre.contains(QStringLiteral("CATEGORIES:Fêtes musulmanes")));
        QVERIFY(!autre.contains(QStringLiteral("SUMMARY:Pâques")));
    }

    void echecDitEnFrancais()
    {
        FenetrePrincipale f;
        f.demarre();
        // The "absent" subfolder is never created, so opening the file fails.
        const QString chemin = dossier_.filePath(QStringLiteral("absent/fetes.ics"));
        QString message;
        repond_message(message);
        f.exporte_icalendar_vers(chemin);
        QCOMPARE(message, QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin));
        QVERIFY(!QFile::exists(chemin));
    }

    void anneeSansFeteNonExportee()
    {
        // Before 32 no feast is listed, and a calendar without events is not a valid file.
        FenetrePrincipale f;
        f.demarre();
        // Index 10 selects year 10, which has no listed feasts.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(10);
        const QString chemin = dossier_.filePath(QStringLiteral("an-10.ics"));
        QString message;
        repond_message(message);
        f.exporte_icalendar_vers(chemin);
        QCOMPARE(message, QStringLiteral("Aucune fête en 10 : il n'y a rien à exporter."));
        QVERIFY(!QFile::exists(chemin));
    }
};

// QTEST_MAIN builds the QApplication that widgets need, and the .moc include is required because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestFenetrePrincipaleExport)
#include "test_fenetre_principale_export.moc"
