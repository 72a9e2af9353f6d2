/*
 * Drives the Muslim-year window through its menu entry, its "<<" and ">>" buttons, typed years and
 * the year handed to printing. Each test fixes today through ORBILUNE_MAINTENANT before building a
 * window, so the year it shows at the start is predictable. Settings go to a temporary directory
 * that initTestCase sets once for the whole run. The grid is read through the grille helpers by
 * object name, with day cells JourG(n) and month titles Mois(n). A window opened from the main
 * window is found among that window's children and closed with Command3.
 */
#include "windows/annee_musulmane.h"
#include "gui/grille_outils.h"
#include "windows/fenetre_principale.h"
#include "windows/impression_annee.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orbilune;
using namespace grille;

class TestFenetreAnneeMusulmane : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the same configuration directory serves every test
    // function; QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir dossier_;

    // Text1 is the editable year box; the tests both read the year from it and type new years into
    // it.
    static QLineEdit* annee(QWidget* f) { return f->findChild<QLineEdit*>(QStringLiteral("Text1")); }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // XDG_CONFIG_HOME must point at the temporary directory before any window reads its
        // settings, which is why it is set here, ahead of every test function.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
    }

    // Opened from the main window's menu beside it, on 1445 (abundant); ">>" goes to 1446 (common).
    void ouvertureEtAnneeSuivante()
    {
        // With this clock, today falls on 14 Mouharram 1445, which is the year the window must
        // open on.
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetrePrincipale principal;
        // The main window is started before its menu action is triggered.
        principal.demarre();
        principal.findChild<QAction*>("MMusul")->trigger();
        // The year window is created as a child of the main window; that is how it is found here
        // and how its closing is checked at the end.
        auto* f = principal.findChild<FenetreAnneeMusulmane*>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(principal.isVisible());
        // Setting ORBILUNE_CAPTURE_ARAB to a file path saves a screenshot of the window; none of
        // the checks depend on it.
        if (const QByteArray capture = qgetenv("ORBILUNE_CAPTURE_ARAB"); !capture.isEmpty())
            f->grab().save(QString::fromLocal8Bit(capture));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calendrier Musulman moderne."));
        QCOMPARE(annee(f)->text(), QStringLiteral("1445"));
        QCOMPARE(texte(f, "Label3"), QStringLiteral("Abondante"));
        QCOMPARE(texte(f, "Text4"), QStringLiteral("2023 - 2024"));
        QCOMPARE(label(f, "JourG(1)")->toolTip(), QStringLiteral("Jour de l'Hégire "));
        QCOMPARE(label(f, "JourG(1)")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(date(f, 2), QStringLiteral("20/07/23"));
        // Slot 360 shows only because 1445 is abundant; after ">>" the common year 1446 hides it.
        QVERIFY(visible(f, 360));
        QCOMPARE(date(f, 360), QStringLiteral("07/07/24"));
        QVERIFY(!visible(f, 60) && !visible(f, 300));
        QCOMPARE(texte(f, "JourMusul"), QStringLiteral("14 Mouharram"));
        // Slot 14 is today, so it is bold and framed.
        QVERIFY(label(f, "JourG(14)")->font().bold());
        QVERIFY(encadre(f, 14));
        // The month titles hold within their borders; the feasts' names read whole or end with "…".
        for (int n = 1; n <= 12; ++n)
            QVERIFY2(entier(label(f, QStringLiteral("Mois(%1)").arg(n))),
                     qPrintable(texte(f, QStringLiteral("Mois(%1)").arg(n))));
        // Every visible day cell must read whole or end with "…"; the failure message is the
        // cell's date, so the cell can be found.
        for (int i = 1; i <= 360; ++i)
            QVERIFY2(!visible(f, i) || lisible(label(f, QStringLiteral("JourG(%1)").arg(i))), qPrintable(date(f, i)));
        QVERIFY(entier(label(f, "JourG(1)"))); // Jour de l'Hégire

        // Command4 is ">>". Today is not in 1446, so the bold and the frame go, while JourMusul
        // keeps today's Hijri date.
        clic(f, "Command4");
        QCOMPARE(annee(f)->text(), QStringLiteral("1446"));
        QCOMPARE(texte(f, "Label3"), QStringLiteral("Commune"));
        QVERIFY(!visible(f, 360));
        QVERIFY(!label(f, "JourG(14)")->font().bold());
        QVERIFY(aucun_encadre(f));
        QCOMPARE(texte(f, "JourMusul"), QStringLiteral("14 Mouharram")); // kept while browsing
        clic(f, "Command3");
        // The closed window may go away only once the event loop runs, so the check retries for up
        // to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(!principal.findChild<FenetreAnneeMusulmane*>(), 30000);
    }

    // On 1 July 2024 the year of today's date is one too high; the window falls back to 1445.
    void rechercheDuJour()
    {
        // The clock is set before the window is built, because the year it opens on comes from
        // today at construction.
        qputenv("ORBILUNE_MAINTENANT", "2024-07-01T10:00:00");
        FenetreAnneeMusulmane f;
        QCOMPARE(annee(&f)->text(), QStringLiteral("1445"));
        // 24 Dou-l Hidjja falls in 1445, which confirms the fallback.
        QCOMPARE(texte(&f, "JourMusul"), QStringLiteral("24 Dou-l Hidjja"));
    }

    // Typed years: −1 then ">>" shows year 0; "<<" from 0 clears the grid; no number counts as 0.
    void anneesSaisies()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneeMusulmane f;
        // From -1, ">>" steps to 0, and year 0 is a common year whose grid has dates.
        annee(&f)->setText(QStringLiteral("-1"));
        clic(&f, "Command4");
        QCOMPARE(annee(&f)->text(), QStringLiteral("0"));
        QCOMPARE(texte(&f, "Label3"), QStringLiteral("Commune"));
        QVERIFY(!date(&f, 2).isEmpty());
        // Command2 is "<<". From 0 it shows -1, whose grid is empty, so date 2 reads as an empty
        // string.
        clic(&f, "Command2");
        QCOMPARE(annee(&f)->text(), QStringLiteral("-1"));
        QCOMPARE(date(&f, 2), QString());
        // Text with no leading number counts as 0, so ">>" gives 1.
        annee(&f)->setText(QStringLiteral("abc"));
        clic(&f, "Command4");
        QCOMPARE(annee(&f)->text(), QStringLiteral("1"));
        // 32767 is the largest 16-bit signed value; after ">>" the year stays at 32767 instead of
        // going past it.
        annee(&f)->setText(QStringLiteral("32767"));
        clic(&f, "Command4");
        QCOMPARE(annee(&f)->text(), QStringLiteral("32767"));
    }

    // A year typed beyond the last that has dates is refused with a message, the window staying on
    // its year; the last year is taken.
    void anneeHorsLimitesRefusee()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneeMusulmane f;
        f.show();
        for (const char* tape : {"14481", "9667", "99999"}) {
            QString message;
            // The message box is modal, so keyClick blocks until it closes. This zero-delay timer
            // runs inside that modal loop, reads the text and accepts the box so the test can go
            // on.
            QTimer::singleShot(0, [&message] {
                auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(m);
                message = m->text();
                m->accept();
            });
            annee(&f)->setText(QLatin1String(tape));
            QTest::keyClick(annee(&f), Qt::Key_Return);
            // The message names the text as typed and the accepted range, -32768 to 9666.
            QCOMPARE(message, QStringLiteral("L'année %1 est hors limites\u00a0: de -32768 à 9666.").arg(tape));
            // After the refusal the box, the Gregorian span and annee_affichee all still show
            // 1445.
            QCOMPARE(annee(&f)->text(), QStringLiteral("1445"));
            QCOMPARE(texte(&f, "Text4"), QStringLiteral("2023 - 2024"));
            QCOMPARE(f.annee_affichee(), 1445);
        }
        // 9666 is the top of the range, so it is accepted without a message and its grid still has
        // dates.
        annee(&f)->setText(QStringLiteral("9666"));
        QTest::keyClick(annee(&f), Qt::Key_Return);
        QCOMPARE(f.annee_affichee(), 9666);
        QVERIFY(!date(&f, 1).isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Enter and leaving the box show the year typed, read from its leading number; the printed
    // title names the year shown, not a year still being typed.
    void anneeTapee()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetrePrincipale principal;
        principal.demarre();
        principal.findChild<QAction*>("MMusul")->trigger();
        auto* f = principal.findChild<FenetreAnneeMusulmane*>();
        QVERIFY(f);
        // The window must be active for focus changes and key clicks to reach the year box.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f, 30000));
        auto tape = [f](const QString& texte) {
            annee(f)->setFocus();
            QVERIFY(annee(f)->hasFocus());
            // Selecting all first makes the typed text replace the year instead of being added to
            // it.
            annee(f)->selectAll();
            QTest::keyClicks(annee(f), texte);
        };
        const struct {
            const char* tape;
            Qt::Key touche; // Qt::Key_unknown: the focus leaves the box
            const char* annee;
            const char* annees;
        } cas[] = {
            {"1500", Qt::Key_Return, "1500", "2076 - 2077"},
            {"1445a", Qt::Key_Enter, "1445", "2023 - 2024"},
            {"1446.5", Qt::Key_unknown, "1446", "2024 - 2025"},
            {"abc", Qt::Key_Return, "1446", "2024 - 2025"},
        };
        // Each case types a year and commits it with Return, Enter or by moving focus to Command3.
        // The year taken is the leading integer of the text, so "1446.5" gives 1446; "abc" has
        // none, and the year stays at the previous 1446.
        for (const auto& c : cas) {
            tape(QLatin1String(c.tape));
            if (c.touche == Qt::Key_unknown)
                f->findChild<QWidget*>("Command3")->setFocus();
            else
                QTest::keyClick(annee(f), c.touche);
            QCOMPARE(annee(f)->text(), QLatin1String(c.annee));
            QCOMPARE(texte(f, "Text4"), QLatin1String(c.annees));
            // annee_affichee must agree with the box after every commit.
            QCOMPARE(f->annee_affichee(), QString::fromLatin1(c.annee).toInt());
        }
        // "1445.5" then ">>": the step starts from 1445.
        tape(QStringLiteral("1445.5"));
        // ">>" reads 1445 from "1445.5" and steps to 1446.
        clic(f, "Command4");
        QCOMPARE(annee(f)->text(), QStringLiteral("1446"));

        // 1600 is typed but never committed, so the printed title must still name 1446.
        tape(QStringLiteral("1600"));
        // The sheet is built from annee_imprimee, which has to give the committed year rather than
        // the text in the box.
        const ImpressionAnnee feuille(f->annee_imprimee(), 11906, 16838);
        QCOMPARE(QString::fromStdString(feuille.feuille().titre.texte),
                 QStringLiteral("Calendrier Musulman: An 1446  =  2024 - 2025"));
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order of declaration, so
// initTestCase comes first.
QTEST_MAIN(TestFenetreAnneeMusulmane)
#include "test_annee_musulmane.moc"
