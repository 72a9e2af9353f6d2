/*
 * Drives the calendar correspondence window as a user would: child controls are found by object
 * name (the date fields Tdate(0..2), the Julian day field Text1, the option buttons cal(i), the
 * result labels LabCal(i), and the step buttons Plus and Moins), then clicked or typed into, and
 * the texts they show are compared. initTestCase gives every test the same environment: a
 * temporary configuration folder and a fixed current time, which the tests expect to read as 1
 * August 2023. FermeMessages answers message boxes from a polling timer, so refusals can be
 * checked by their text without stopping a test.
 */
#include "windows/correspondances.h"
#include "calendars/conversion.h"
#include "kernel/jour_julien.h"
#include "windows/fenetre_principale.h"
#include "gui/grille_outils.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestFenetreCorrespondances : public QObject {
    Q_OBJECT

private:
    // Kept as a member so the folder lives as long as the test object, since XDG_CONFIG_HOME
    // points into it for the whole run.
    QTemporaryDir dossier_;

    // qFatal stops the whole run when no child of that type and name exists, so a renamed control
    // fails at once instead of giving a null pointer to the caller.
    template <typename T = QWidget> static T* controle(QWidget* f, const QString& nom)
    {
        auto* w = f->findChild<T*>(nom);
        if (!w)
            qFatal("contrôle introuvable : %s", qPrintable(nom));
        return w;
    }
    // Text of result label i; the tests use indices 0 to 21.
    static QString ligne(QWidget* f, int i) { return controle<QLabel>(f, QStringLiteral("LabCal(%1)").arg(i))->text(); }
    // Uses setText, which, unlike typing, emits no textEdited, so the tests click a button
    // afterwards to make the window read the fields.
    static void champs(QWidget* f, const char* j, const char* m, const char* a)
    {
        controle<QLineEdit>(f, "Tdate(0)")->setText(QLatin1String(j));
        controle<QLineEdit>(f, "Tdate(1)")->setText(QLatin1String(m));
        controle<QLineEdit>(f, "Tdate(2)")->setText(QLatin1String(a));
    }
    // Day, month and year texts, in that order.
    static QStringList date(QWidget* f)
    {
        return {controle<QLineEdit>(f, "Tdate(0)")->text(), controle<QLineEdit>(f, "Tdate(1)")->text(),
                controle<QLineEdit>(f, "Tdate(2)")->text()};
    }
    // A left click at the centre of the named control.
    static void clic(QWidget* f, const QString& nom) { QTest::mouseClick(controle(f, nom), Qt::LeftButton); }
    // Every result line, 0 to 21, one per option button cal(i).
    static QStringList lignes(QWidget* f)
    {
        QStringList l;
        for (int i = 0; i < 22; ++i)
            l << ligne(f, i);
        return l;
    }

    // Answers every message box that shows while it lives, and keeps the texts they showed.
    struct FermeMessages {
        QStringList textes;
        QTimer minuterie;
        // The timer runs only while an event loop runs, so a box opened by a click is answered
        // from its own modal loop; only an active modal QMessageBox is accepted, and any other
        // modal widget is left alone.
        FermeMessages()
        {
            minuterie.setInterval(10);
            QObject::connect(&minuterie, &QTimer::timeout, [this] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    textes << m->text();
                    m->accept();
                }
            });
            minuterie.start();
        }
    };

private slots:
    void initTestCase()
    {
        // Checked first because the folder's path is the configuration home that is set next.
        QVERIFY(dossier_.isValid());
        // On platforms that follow XDG_CONFIG_HOME, the window's settings go to the temporary
        // folder instead of the user's real configuration.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        // Fixes "now", so every test that opens on today's date expects 1/8/2023.
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
    }

    // Opened from the main window's menu it hides the main window; Retour brings it back, and
    // reopening starts afresh on today in the main window's year.
    void ouvertureEtRetour()
    {
        FenetrePrincipale principal;
        principal.demarre();
        principal.findChild<QAction*>("MCorresp")->trigger();
        auto* f = principal.findChild<FenetreCorrespondances*>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!principal.isVisible());
        // A capture of the window is saved only when ORBILUNE_CAPTURE holds a path.
        if (const QByteArray capture = qgetenv("ORBILUNE_CAPTURE"); !capture.isEmpty())
            f->grab().save(QString::fromLocal8Bit(capture));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calendriers"));
        QCOMPARE(controle(f, "Command5")->toolTip(),
                 QStringLiteral("Pour l'ordre et la gloire éternelle de la grande gidouille."));
        QCOMPARE(date(f), (QStringList{"1", "8", "2023"}));
        QVERIFY(controle<QRadioButton>(f, "cal(11)")->isChecked());
        QCOMPARE(ligne(f, 11), QStringLiteral(" :  1 Août 2023 (1/8/2023)"));
        QVERIFY(controle<QLabel>(f, "LabCal(11)")->font().bold());
        // 2460158 is the Julian day number of 1 August 2023.
        QCOMPARE(controle<QLineEdit>(f, "Text1")->text(), QStringLiteral("2460158"));
        QCOMPARE(controle<QLabel>(f, "Label4")->text(), QStringLiteral("Mardi"));
        QCOMPARE(controle<QLabel>(f, "Label3")->text(), QStringLiteral("Grégorien"));
        QCOMPARE(controle<QLabel>(f, "LabelJJ")->text(), QStringLiteral(": 14 Av"));
        QVERIFY(controle<QPlainTextEdit>(f, "Text3")
                    ->toPlainText()
                    .contains(QStringLiteral("Cliquez sur les boutons radios")));
        // The Pataphysical line: 1 August 2023 is 19 Tatane 150.
        QVERIFY(ligne(f, 20).startsWith(QStringLiteral(" :  19 Tatane 150 ... ")));
        QVERIFY(controle<QLabel>(f, "LabCal(20)")->autoFillBackground());
        QCOMPARE(ligne(f, 21), QStringLiteral(" :  14 Mouharram 1445"));
        // Every line stands right of its option button, level with it.
        for (int i = 0; i < 22; ++i) {
            const auto* c = controle(f, QStringLiteral("cal(%1)").arg(i));
            const auto* l = controle(f, QStringLiteral("LabCal(%1)").arg(i));
            // Each label starts exactly at the right edge of its option button.
            QCOMPARE(l->x(), c->x() + c->width());
            QCOMPARE(l->geometry().center().y(), c->geometry().center().y());
        }

        // The fields are changed before Retour so that the reopening below can show that they were
        // not kept.
        champs(f, "5", "5", "1900");
        clic(f, "Command2");
        // Polls for up to 30 seconds until the main window has no correspondence window among its
        // children.
        QTRY_VERIFY_WITH_TIMEOUT(!principal.findChild<FenetreCorrespondances*>(), 30000);
        QVERIFY(principal.isVisible());
        principal.findChild<QAction*>("MCorresp")->trigger();
        f = principal.findChild<FenetreCorrespondances*>();
        QCOMPARE(date(f), (QStringList{"1", "8", "2023"}));
        f->close();
    }

    // Opened on a year other than today's, and after a date typed and Enter: every line, the Hebrew
    // one too, shows the date of the fields.
    void ouverteSurUneAutreAnnee()
    {
        FenetrePrincipale principal;
        principal.demarre();
        // The main window's year box; picking 2025 makes the window open on 1 August 2025.
        auto* annee = principal.findChild<QComboBox*>("Combo1");
        annee->setCurrentIndex(annee->findText(QStringLiteral("2025")));
        principal.findChild<QAction*>("MCorresp")->trigger();
        auto* f = principal.findChild<FenetreCorrespondances*>();
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // One row per step: the year typed, or none for the state at opening, and the Gregorian
        // and Hebrew texts expected.
        const struct {
            const char* annee; // typed, then Enter; none at opening
            std::int16_t a;
            const char* gregorien;
            const char* hebreu;
        } cas[] = {
            {nullptr, 2025, " :  1 Août 2025 (1/8/2025)", ": 7 Av"},
            {"2024", 2024, " :  1 Août 2024 (1/8/2024)", ": 26 Tammuz"},
        };
        for (const auto& c : cas) {
            if (c.annee) {
                auto* champ = controle<QLineEdit>(f, "Tdate(2)");
                champ->setFocus();
                champ->selectAll();
                QTest::keyClicks(champ, c.annee);
                QTest::keyClick(champ, Qt::Key_Return);
            }
            QCOMPARE(ligne(f, 11), QString::fromUtf8(c.gregorien));
            // All 22 expected lines come from correspondances() for 1 August of that year, read as
            // a Gregorian day.
            const auto attendues = correspondances(jour_julien(c.a, 8, 1), calendrier_gregorien);
            for (int i = 0; i < 22; ++i)
                QCOMPARE(ligne(f, i), QString::fromStdString(attendues[static_cast<std::size_t>(i)].texte));
            QCOMPARE(controle<QLabel>(f, "LabelJJ")->text(), QString::fromUtf8(c.hebreu));
        }
        f->close();
    }

    // On 23 February 2000 (29 Gueules, a hunyadi day) the long Pataphysical line stays in the
    // column, on two lines; no line runs under the note on the right.
    void lignesDansLeurColonne()
    {
        FenetreCorrespondances f;
        champs(&f, "23", "2", "2000");
        clic(&f, "Command1");
        QVERIFY(ligne(&f, 20).contains(QStringLiteral("29 Gueules 127")));
        // The limit is the smaller of the note's left edge and Shape2(1)'s right edge; each label
        // must end strictly left of it.
        const int bord = std::min(controle(&f, "Text3")->x(), controle(&f, "Shape2(1)")->geometry().right());
        for (int i = 0; i < 22; ++i) {
            const auto* l = controle<QLabel>(&f, QStringLiteral("LabCal(%1)").arg(i));
            QVERIFY2(l->geometry().right() < bord, qPrintable(l->text()));
            QVERIFY2(grille::lisible(l), qPrintable(l->text()));
        }
        QVERIFY(grille::entier(controle<QLabel>(&f, "LabCal(20)")));
    }

    void pasEtNormalisation()
    {
        FenetreCorrespondances f;
        champs(&f, "31", "1", "2000");
        // Plus(0) steps the day: 31/1/2000 plus one day becomes 1/2/2000, with the month carried.
        clic(&f, "Plus(0)");
        QCOMPARE(date(&f), (QStringList{"1", "2", "2000"}));
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  1 Février 2000 (1/2/2000)"));

        champs(&f, "1", "1", "2000");
        // Minus one day from 1/1/2000 crosses the year, to 31/12/1999.
        clic(&f, "Moins(0)");
        QCOMPARE(date(&f), (QStringList{"31", "12", "1999"}));
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  31 Décembre 1999 (31/12/1999)"));

        // Plus(1) steps the month, 31/12/1999 to 31/1/2000, and Moins(2) then steps the year, to
        // 31/1/1999.
        clic(&f, "Plus(1)");
        QCOMPARE(date(&f), (QStringList{"31", "1", "2000"}));
        clic(&f, "Moins(2)");
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  31 Janvier 1999 (31/1/1999)"));
    }

    void pasDuJourJulien()
    {
        FenetreCorrespondances f;
        champs(&f, "1", "1", "2000");
        clic(&f, "Command1");
        const QStringList avant = [&] {
            QStringList l;
            for (int i = 0; i < 20; ++i)
                l << ligne(&f, i);
            return l;
        }();
        // Plus(3) steps the Julian day, 2451545 (1 January 2000) to 2451546, and empties the date
        // fields.
        clic(&f, "Plus(3)");
        QCOMPARE(date(&f), (QStringList{"", "", ""}));
        QCOMPARE(controle<QLineEdit>(&f, "Text1")->text(), QStringLiteral("2451546"));
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  2 Janvier 2000 (2/1/2000)"));
        for (int i = 0; i < 20; ++i)
            QVERIFY2(ligne(&f, i) != avant[i], qPrintable(ligne(&f, i)));
        QCOMPARE(controle<QLabel>(&f, "Label4")->text(), QStringLiteral("Dimanche"));
        clic(&f, "Command1");
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  2 Janvier 2000 (2/1/2000)"));

        // A double click steps by two.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, 30000));
        auto* moins = controle(&f, "Moins(3)");
        // The point is mapped into window coordinates; a double click from 2451546 goes two days
        // back, to 2451544.
        QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, moins->mapTo(&f, moins->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(controle<QLineEdit>(&f, "Text1")->text(), QStringLiteral("2451544"), 30000);

        // A Julian day typed in Text1, then a double click on it to empty the date fields.
        champs(&f, "1", "1", "2000");
        auto* text1 = controle<QLineEdit>(&f, "Text1");
        text1->selectAll();
        QTest::keyClicks(text1, "2299161");
        QTest::mouseDClick(text1, Qt::LeftButton);
        QCOMPARE(date(&f), (QStringList{"", "", ""}));
        clic(&f, "Command1");
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  15 Octobre 1582 (15/10/1582)"));
        QCOMPARE(ligne(&f, 10), QStringLiteral(" :  5 Octobre 1582 (5/10/1582)"));
    }

    void choixDesCalendriers()
    {
        FenetreCorrespondances f;
        champs(&f, "1", "1", "2000");
        clic(&f, "Command1");
        QCOMPARE(controle<QLabel>(&f, "LabelJJ")->text(), QStringLiteral(": 23 Tevet"));
        QStringList avant;
        for (int i = 0; i < 22; ++i)
            avant << ligne(&f, i);

        // "' Pataphysique": its note and title only.
        clic(&f, "cal(20)");
        QCOMPARE(controle<QLabel>(&f, "Label3")->text(), QStringLiteral("' Pataphysique"));
        QVERIFY(controle<QPlainTextEdit>(&f, "Text3")->toPlainText().contains(QStringLiteral("hunyadi")));
        // The tag is one more than the option's index: "12" for cal(11) here, and "1" for cal(0)
        // below.
        QCOMPARE(controle(&f, "Command1")->property("tag").toString(), QStringLiteral("12"));
        for (int i = 0; i < 22; ++i)
            QCOMPARE(ligne(&f, i), avant[i]);

        // "Egyptien" reads the fields as an Egyptian date.
        clic(&f, "cal(0)");
        QCOMPARE(controle(&f, "Command1")->property("tag").toString(), QStringLiteral("1"));
        QCOMPARE(ligne(&f, 0), QStringLiteral(" :  1 Thoth 2000 (1/1/2000)"));
        QVERIFY(controle<QLabel>(&f, "LabCal(0)")->font().bold());
        QVERIFY(!controle<QLabel>(&f, "LabCal(11)")->font().bold());
        QCOMPARE(controle<QLabel>(&f, "Label3")->text(), QStringLiteral("Egyptien"));

        // A click on a result line shows that calendar's note; "Juif - Hébreu" the Hebrew one.
        clic(&f, "LabCal(16)");
        QCOMPARE(controle<QLabel>(&f, "Label3")->text(), QStringLiteral("Républicain"));
        clic(&f, "Option1");
        QCOMPARE(controle<QLabel>(&f, "Label3")->text(), QStringLiteral("Juif - Hébreu"));
        QVERIFY(controle<QPlainTextEdit>(&f, "Text3")
                    ->toPlainText()
                    .startsWith(QStringLiteral(" Le calendrier le plus compliqué du monde, mais notre préféré,")));

        // "Aujourd'hui" comes back to the Gregorian calendar and today's date.
        clic(&f, "Command3");
        QVERIFY(controle<QRadioButton>(&f, "cal(11)")->isChecked());
        QCOMPARE(date(&f), (QStringList{"1", "8", "2023"}));
        QCOMPARE(controle(&f, "Command1")->property("tag").toString(), QStringLiteral("12"));
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  1 Août 2023 (1/8/2023)"));
        QCOMPARE(controle<QLabel>(&f, "LabelJJ")->text(), QStringLiteral(": 14 Av"));
    }

    void musulmanModerne()
    {
        FenetreCorrespondances f;
        champs(&f, "1", "1", "1445");
        // 1/1/1445 read in the calendar of cal(21) is Julian day 2460145, Gregorian 19 July 2023.
        clic(&f, "cal(21)");
        QCOMPARE(controle<QLineEdit>(&f, "Text1")->text(), QStringLiteral("2460145"));
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  19 Juillet 2023 (19/7/2023)"));
        QVERIFY(controle<QLabel>(&f, "LabCal(21)")->font().bold());
        QCOMPARE(controle<QLabel>(&f, "Label3")->text(), QStringLiteral("Musulman moderne"));

        // The next step reads the fields as a date of "Islamique I".
        clic(&f, "Plus(0)");
        QCOMPARE(date(&f), (QStringList{"2", "1", "1445"}));
        QCOMPARE(controle<QLineEdit>(&f, "Text1")->text(),
                 QString::number(jour_julien_de_date(13, {2, 1, 1445}).value_or(0), 'f', 0));
        QCOMPARE(ligne(&f, 12), QStringLiteral(" :  2 Moharram 1445 (2/1/1445)"));
    }

    void legendeAuSurvol()
    {
        FenetreCorrespondances f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, 30000));
        // Frame1 is hidden until the pointer is over LabCal(20), and is hidden again over another
        // line or the top of the window.
        auto* legende = controle(&f, "Frame1");
        QVERIFY(!legende->isVisible());
        QTest::mouseMove(controle(&f, "LabCal(20)"));
        QTRY_VERIFY_WITH_TIMEOUT(legende->isVisible(), 30000);
        QTest::mouseMove(controle(&f, "LabCal(3)"));
        QTRY_VERIFY_WITH_TIMEOUT(!legende->isVisible(), 30000);
        QTest::mouseMove(controle(&f, "LabCal(20)"));
        QTRY_VERIFY_WITH_TIMEOUT(legende->isVisible(), 30000);
        QTest::mouseMove(&f, QPoint(f.width() / 2, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!legende->isVisible(), 30000);
    }

    // A day outside the calendars' limits changes nothing in the window and is told; far days
    // that fit still convert.
    void horsDesLimites()
    {
        FenetreCorrespondances f;
        champs(&f, "1", "1", "2000");
        clic(&f, "Command1");
        const QStringList avant = lignes(&f);
        const QString jj = controle<QLineEdit>(&f, "Text1")->text();
        const QString message = QStringLiteral("Cette date est hors des limites des calendriers.");
        // Each trial either writes the date fields or types a Julian day into Text1, then clicks
        // one button.
        struct Essai {
            const char* jour;
            const char* annee;
            const char* texte_jj; // typed in Text1 after a double click empties the date fields
            const char* bouton;
        };
        // The cases are a year of 40000, a year step beyond 32767, a day of 99999, switching
        // calendar on an out-of-range year, and Julian days of 20000000 and 1e300.
        const Essai essais[] = {
            {"1", "40000", nullptr, "Command1"},    {"1", "32767", nullptr, "Plus(2)"},
            {"99999", "2000", nullptr, "Command1"}, {"1", "40000", nullptr, "cal(21)"},
            {"1", "40000", nullptr, "cal(0)"},      {nullptr, nullptr, "20000000", "Command1"},
            {nullptr, nullptr, "1e300", "Plus(3)"},
        };
        for (const Essai& e : essais) {
            FermeMessages messages;
            if (e.jour) {
                champs(&f, e.jour, "1", e.annee);
            } else {
                QTest::mouseDClick(controle(&f, "Text1"), Qt::LeftButton);
                controle<QLineEdit>(&f, "Text1")->setText(QLatin1String(e.texte_jj));
                // setText followed by a manual textEdited makes the window react as it would to
                // typing.
                emit controle<QLineEdit>(&f, "Text1")->textEdited(QLatin1String(e.texte_jj));
            }
            // Taken just before the click, so the checks below show that a refusal leaves the
            // fields and Text1 as they were.
            const QStringList saisie = date(&f);
            const QString texte_jj = controle<QLineEdit>(&f, "Text1")->text();
            clic(&f, QLatin1String(e.bouton));
            // Exactly one box, with the limits message, for each trial.
            QTRY_COMPARE_WITH_TIMEOUT(messages.textes, QStringList{message}, 30000);
            QCOMPARE(lignes(&f), avant);
            QCOMPARE(date(&f), saisie);
            QCOMPARE(controle<QLineEdit>(&f, "Text1")->text(), texte_jj);
            // A refused calendar switch, cal(21) or cal(0), leaves the Gregorian option checked.
            QVERIFY(controle<QRadioButton>(&f, "cal(11)")->isChecked());
        }
        // The text of the last refused trial stays in Text1.
        QCOMPARE(controle<QLineEdit>(&f, "Text1")->text(), QStringLiteral("1e300"));
        FermeMessages messages;
        // Year 27000 is far but still converts; the 50 ms wait gives the 10 ms timer several ticks
        // to catch any late message.
        champs(&f, "1", "1", "27000");
        clic(&f, "Command1");
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  1 Janvier 27000 (1/1/27000)"));
        QVERIFY(controle<QLineEdit>(&f, "Text1")->text() != jj);
        QTest::qWait(50);
        QVERIFY(messages.textes.isEmpty());
    }

    // No number typed in crashes the window: no number reads as 0, a field or a day too large is
    // refused with a message.
    void saisiesAberrantes()
    {
        // Created before the window, so it answers every refusal box for the whole test.
        FermeMessages messages;
        FenetreCorrespondances f;
        // Non-numbers, too large, negative, overflowing, empty, fractional and negative zero,
        // tried as both day and month: 49 pairs, each taken through four clicks, with no result
        // checked except that the window survives.
        const char* textes[] = {"abc", "99999", "-40000", "1e999", "", "2.5", "-0"};
        for (const char* j : textes)
            for (const char* m : textes) {
                champs(&f, j, m, "2000");
                clic(&f, "Command1");
                clic(&f, "cal(21)");
                clic(&f, "cal(4)");
                clic(&f, "Plus(1)");
            }
        // The last input, 2451545.5, stepped once by Plus(3), gives 2451546.5.
        for (const char* jj : {"1e300", "-1e300", "1e16", "abc", "2451545.5"}) {
            controle<QLineEdit>(&f, "Text1")->setText(QLatin1String(jj));
            emit controle<QLineEdit>(&f, "Text1")->textEdited(QLatin1String(jj));
            clic(&f, "Plus(3)");
            QVERIFY(!ligne(&f, 11).isEmpty());
        }
        // 2451546.5 is the midnight that begins 3 January 2000.
        QCOMPARE(ligne(&f, 11), QStringLiteral(" :  3 Janvier 2000 (3/1/2000)"));
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot in
// order.
QTEST_MAIN(TestFenetreCorrespondances)
#include "test_correspondances.moc"
