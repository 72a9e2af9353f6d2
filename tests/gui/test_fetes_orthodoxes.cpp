/*
 * GUI tests for the Orthodox moving-feasts window, reached through the main window that opens it.
 * initTestCase points the configuration home at a temporary directory, fixes the current moment
 * through ORBILUNE_MAINTENANT and deletes stored settings, so each window starts from defaults on
 * 1 August 2023. Each test builds a FenetrePrincipale, calls demarre, then ouvre, and finds the
 * feasts window among its children. It then reads widgets by object name through texte. Years
 * change through choisit or by typing into the combo's editable line, and modal message boxes are
 * answered by timers.
 */
#include "windows/fenetre_principale.h"
#include "platform/reglages.h"
#include "windows/fetes_orthodoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace orbilune;

class TestFenetreFetesOrthodoxes : public QObject {
    Q_OBJECT

private:
    // Kept for the whole run so the configuration directory set in initTestCase exists until the
    // last test.
    QTemporaryDir dossier_;

    // Tries a label, then a line edit, then a plain text edit under that name, and the first match
    // wins; "?" for no match makes a missing widget fail the comparison visibly instead of
    // dereferencing null.
    static QString texte(QWidget* w, const char* nom)
    {
        if (auto* l = w->findChild<QLabel*>(QLatin1String(nom)))
            return l->text();
        if (auto* t = w->findChild<QLineEdit*>(QLatin1String(nom)))
            return t->text();
        if (auto* t = w->findChild<QPlainTextEdit*>(QLatin1String(nom)))
            return t->toPlainText();
        return QStringLiteral("?");
    }

    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to run the window's reaction to a pick; a failed QVERIFY returns
    // only from this helper.
    static void choisit(FenetreFetesOrthodoxes* r, const QString& annee)
    {
        auto* combo = r->findChild<QComboBox*>("Combo1");
        const int i = combo->findText(annee);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // Set before any window is built, so every window of the run reads them.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        plateforme::supprimer_reglages("Orbilune");
    }

    void ouvertureDepuisLaFenetrePrincipale()
    {
        FenetrePrincipale f;
        f.demarre();
        // The feasts window is expected to open on the year picked here: its box then shows 2000.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2000);
        f.show();
        // Opening swaps the windows: the feasts one shows and the main one hides.
        f.ouvre(Ouverture::fetes_orthodoxes);
        auto* r = f.findChild<FenetreFetesOrthodoxes*>();
        QVERIFY(r);
        QVERIFY(r->isVisible());
        QVERIFY(!f.isVisible());
        QCOMPARE(r->windowTitle(), QStringLiteral("La Pâques orthodoxe (russe)"));
        QCOMPARE(r->findChild<QGroupBox*>("Frame5")->title(), QStringLiteral("Les fêtes mobiles orthodoxes russes"));

        auto* combo = r->findChild<QComboBox*>("Combo1");
        // 2200 entries from 300 give the years 300 to 2499, the same bounds the out-of-range
        // message names.
        QCOMPARE(combo->count(), 2200);
        QCOMPARE(combo->itemText(0), QStringLiteral("300"));
        QCOMPARE(combo->currentText(), QStringLiteral("2000"));
        QCOMPARE(texte(r, "Labeljulien"), QStringLiteral(" abandonné depuis le 31 janvier 1918"));
        QCOMPARE(texte(r, "Text3"), QStringLiteral("Dimanche 17 avril 2000"));
        QCOMPARE(texte(r, "Labelgregorien"), QStringLiteral("en usage depuis le jeudi 14 février 1918"));
        QCOMPARE(texte(r, "Text4"), QStringLiteral("dimanche 30 avril 2000"));
        QCOMPARE(texte(r, "Label2"), QStringLiteral("Calendrier grégorien"));
        QCOMPARE(texte(r, "Text2"), QStringLiteral("Dimanche 23 avril 2000"));
        // The gap in days between Text2 and Text4: 23 to 30 April 2000 is 7, and for 1918 below,
        // 31 March to 5 May is 35.
        QCOMPARE(texte(r, "Text1"), QStringLiteral("7"));
        QCOMPARE(texte(r, "Label17"),
                 QStringLiteral("Nous sommes le mardi 01 août 2023, le jour julien (référence astronomique "
                                "universelle) est le : 2460158"));

        // Julian calendar at first, the Gregorian one on request.
        auto* list1 = r->findChild<QListWidget*>("List1");
        QVERIFY(r->findChild<QRadioButton*>("Option1")->isChecked());
        // 15 feasts in the list, while Text5 holds 16 lines because it starts with an empty one;
        // names and dates are split the same way, so an index pairs a name with its date.
        QCOMPARE(list1->count(), 15);
        QCOMPARE(list1->item(0)->text(), QStringLiteral("   Livre du Carême - Triode ...Dimanche 07 février 2000"));
        r->findChild<QRadioButton*>("Option2")->click();
        // Gregorian dates run 13 days later here: 7 February in the Julian calendar is 20
        // February.
        QCOMPARE(list1->item(0)->text(), QStringLiteral("   Livre du Carême - Triode ...dimanche 20 février 2000"));
        const QStringList noms = texte(r, "Text5(0)").split('\n');
        const QStringList dates = texte(r, "Text5(1)").split('\n');
        QCOMPARE(noms.size(), 16);
        QCOMPARE(noms.first(), QString());
        QCOMPARE(noms[1], QStringLiteral("   Livre du Carême - Triode "));
        QCOMPARE(dates[1], QStringLiteral(" dimanche 20 février 2000"));
        QCOMPARE(noms.last(), QStringLiteral("   Tous les Saints russes "));
        QCOMPARE(dates.last(), QStringLiteral(" dimanche 02 juillet 2000"));

        // Optional screenshot, saved only when the variable names a file.
        if (const QByteArray capture = qgetenv("ORBILUNE_CAPTURE"); !capture.isEmpty())
            r->grab().save(QString::fromLocal8Bit(capture));

        // "&Retour" hides the window and shows the main one; the next opening finds it as it was.
        r->findChild<QToolButton*>("Command2")->click();
        QVERIFY(!r->isVisible());
        QVERIFY(f.isVisible());
        f.ouvre(Ouverture::fetes_orthodoxes);
        // Reopening reuses the same child window, which keeps its option and year.
        QCOMPARE(f.findChildren<FenetreFetesOrthodoxes*>().size(), 1);
        QVERIFY(r->isVisible());
        QVERIFY(r->findChild<QRadioButton*>("Option2")->isChecked());
        QCOMPARE(combo->currentText(), QStringLiteral("2000"));
        // A close asked by the desktop goes back to the main window too.
        r->close();
        QVERIFY(!r->isVisible());
        QVERIFY(f.isVisible());
    }

    void anneesChoisies()
    {
        FenetrePrincipale f;
        f.demarre();
        f.ouvre(Ouverture::fetes_orthodoxes);
        auto* r = f.findChild<FenetreFetesOrthodoxes*>();
        // With no year picked in the main window it opens on the fixed current year.
        QCOMPARE(r->findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("2023"));

        choisit(r, QStringLiteral("1918"));
        QCOMPARE(texte(r, "Labeljulien"), QStringLiteral(" abandonné depuis le 31 janvier 1918"));
        QCOMPARE(texte(r, "Text4"), QStringLiteral("dimanche 05 mai 1918"));
        QCOMPARE(texte(r, "Text1"), QStringLiteral("35"));

        // For 324 no date can be given: the texts change, the Gregorian fields empty, and the list
        // and Text5 are cleared.
        choisit(r, QStringLiteral("324"));
        QCOMPARE(texte(r, "Labeljulien"), QStringLiteral("La date n'est pas définie..."));
        QCOMPARE(texte(r, "Text3"), QStringLiteral(" Voir le Saint-Siège à Rome..."));
        QCOMPARE(texte(r, "Text4"), QString());
        QCOMPARE(texte(r, "Text2"), QStringLiteral("Impossible à connaitre"));
        QCOMPARE(texte(r, "Text1"), QString());
        QCOMPARE(r->findChild<QListWidget*>("List1")->count(), 0);
        QCOMPARE(texte(r, "Text5(0)"), QString());

        // A typed year outside the list is refused with a message, once; a text that is no number
        // changes nothing and shows none. The window stays on its year.
        auto* combo = r->findChild<QComboBox*>("Combo1");
        // 2600 and 299 lie just outside 300 to 2499 and give one message each; "abc" gives none.
        for (const char* faux : {"2600", "abc", "299"}) {
            QStringList messages;
            const bool nombre = QLatin1String(faux) != QLatin1String("abc");
            // The box blocks inside the Return key press, so a timer polling every 5 ms records
            // its text and accepts it.
            std::function<void()> repond = [&] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    messages << m->text();
                    m->accept();
                }
            };
            QTimer minuterie;
            QObject::connect(&minuterie, &QTimer::timeout, repond);
            minuterie.start(5);
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QLatin1String(faux));
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            // Waits up to 30 s for the expected messages; for "abc" the expected list is empty.
            QTRY_COMPARE_WITH_TIMEOUT(
                messages,
                nombre ? QStringList{QStringLiteral("L'année %1 est hors limites\u00a0: de 300 à 2499.").arg(faux)}
                       : QStringList{},
                30000);
            minuterie.stop();
            QCOMPARE(combo->currentText(), QStringLiteral("324"));
            QCOMPARE(texte(r, "Labeljulien"), QStringLiteral("La date n'est pas définie..."));
            // No box may stay open when the next round starts.
            QVERIFY(!QApplication::activeModalWidget());
        }
        // A typed year of the list is taken.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("1900"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(texte(r, "Text3"), QStringLiteral("Dimanche 09 avril 1900"));
        // Before 1918 the Gregorian label speaks of its adoption in France.
        QCOMPARE(texte(r, "Labelgregorien"), QStringLiteral("adopté en France depuis le 15 octobre 1582"));

        // Leaving the box shows the year typed, read from its leading number, or the year shown
        // again; the feasts always belong to the year in the box.
        QApplication::setActiveWindow(r);
        QVERIFY(QTest::qWaitForWindowActive(r, 30000));
        // The year is read from the leading digits: "2000a" gives 2000 and "1918.5" gives 1918,
        // while "abc" has none and brings back 1900.
        const struct {
            const char* tape;
            const char* annee;
            const char* paques; // Text3
        } cas[] = {
            {"abc", "1900", "Dimanche 09 avril 1900"},
            {"2000a", "2000", "Dimanche 17 avril 2000"},
            {"1918.5", "1918", "Dimanche 22 avril 1918"},
        };
        for (const auto& c : cas) {
            combo->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QLatin1String(c.tape));
            // Moving focus away is what makes the box take the typed text.
            r->findChild<QRadioButton*>("Option1")->setFocus();
            QCOMPARE(combo->currentText(), QLatin1String(c.annee));
            QCOMPARE(texte(r, "Text3"), QLatin1String(c.paques));
            QVERIFY(texte(r, "Text5(1)").contains(QLatin1String(c.annee)));
        }
        // Leaving it on a year outside the list says so once, and the year shown stays.
        QString message;
        // Fires once, when the message box's own event loop runs; the QVERIFY fails inside the
        // lambda if no box is up.
        QTimer::singleShot(0, [&message] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(m);
            message = m->text();
            m->accept();
        });
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("3000"));
        r->findChild<QRadioButton*>("Option1")->setFocus();
        QCOMPARE(message, QStringLiteral("L'année 3000 est hors limites\u00a0: de 300 à 2499."));
        // 1918, the last year taken, stays shown.
        QCOMPARE(combo->currentText(), QStringLiteral("1918"));
        QCOMPARE(texte(r, "Text3"), QStringLiteral("Dimanche 22 avril 1918"));
        QVERIFY(!QApplication::activeModalWidget());

        // Return also reads the leading number, as leaving the box does.
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("2000a"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("2000"));
        QCOMPARE(texte(r, "Text3"), QStringLiteral("Dimanche 17 avril 2000"));
    }
};

QTEST_MAIN(TestFenetreFetesOrthodoxes)
#include "test_fetes_orthodoxes.moc"
