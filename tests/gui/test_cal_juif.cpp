/*
 * Checks the Hebrew-calendar window. It covers the year taken from today, that year's length and
 * kind, which month and day slots show in common and leap years, feast colours and tooltips, the
 * today mark, and moving between years. Today is fixed through ORBILUNE_MAINTENANT before each
 * window is built. Opened from the menu of FormFestara, the window stays that form's only CalJuif
 * child. Command2 steps back a year, Command4 steps forward and Command3 closes the window.
 */
#include "windows/cal_juif.h"
#include "gui/grille_outils.h"
#include "windows/form_festara.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbilune;
using namespace grille;

class TestCalJuif : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // XDG_CONFIG_HOME is set before any window exists, so all settings land in the temporary
        // directory.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
    }

    // Opened from the main window's menu beside it, on the Hebrew year of today (5783, common).
    void ouvertureAnneeCommune()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FormFestara principal;
        principal.demarre();
        principal.findChild<QAction*>("MJui")->trigger();
        auto* f = principal.findChild<CalJuif*>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(principal.isVisible());
        // Setting ORBILUNE_CAPTURE to a file path saves a screenshot of the window; none of the
        // checks depend on it.
        if (const QByteArray capture = qgetenv("ORBILUNE_CAPTURE"); !capture.isEmpty())
            f->grab().save(QString::fromLocal8Bit(capture));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calendrier Hébreu moderne."));
        QCOMPARE(texte(f, "Text2(1)"), QStringLiteral("5783"));
        QCOMPARE(texte(f, "Text4"), QStringLiteral("2022 - 2023"));
        // At 355 days, 5783 is a complete common year, as the label then states.
        QCOMPARE(texte(f, "Duree(1)"), QStringLiteral("355"));
        QCOMPARE(texte(f, "Label3(1)"), QStringLiteral("Année Commune (Commune Complète)"));
        QCOMPARE(texte(f, "LabelPess"), QStringLiteral("jeudi 06 avril 2023"));
        QCOMPARE(texte(f, "JourJuif"), QStringLiteral("14 Av"));
        // The title of month 7 is grey in this common year and black in the leap year 5784.
        QCOMPARE(couleur(f, "Mois(7)"), QColor(224, 224, 224));
        // In the common year the grid stops at slot 179; in 5784 slots 181 to 209 also show.
        QVERIFY(!visible(f, 181) && !visible(f, 180) && visible(f, 179));
        // Today's slot is white and bold; the working fields stay off the grid.
        auto* aujourdhui = label(f, "JourG(344)");
        QVERIFY(aujourdhui->font().bold() && aujourdhui->autoFillBackground());
        QVERIFY(!f->findChild<QWidget*>("Text1(0)")->isVisible());
        // Asking again brings the same window forward.
        principal.findChild<QAction*>("MJui")->trigger();
        // Triggering the action a second time must not create another window.
        QCOMPARE(principal.findChildren<CalJuif*>().size(), 1);
        clic(f, "Command3");
        QTRY_VERIFY(!principal.findChild<CalJuif*>());
    }

    // After Rosh Hashana the window moves on to the next year; "<<" comes back to a common year.
    void anneeEmbolismiqueEtRetourArriere()
    {
        // With the clock past Rosh Hashana, the window opens on 5784, a leap year of 383 days.
        qputenv("ORBILUNE_MAINTENANT", "2023-10-01T10:00:00");
        CalJuif f;
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5784"));
        QCOMPARE(texte(&f, "Text4"), QStringLiteral("2023 - 2024"));
        QCOMPARE(texte(&f, "Duree(1)"), QStringLiteral("383"));
        QCOMPARE(texte(&f, "Label3(1)"), QStringLiteral("Année Embolismique (Embolismique Déficiente)"));
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("16 Tishri"));
        QCOMPARE(couleur(&f, "Mois(7)"), QColor(Qt::black));
        QVERIFY(visible(&f, 181) && visible(&f, 209) && !visible(&f, 210));
        // Slots 60 and 90 stay hidden in this year, while slot 59 shows.
        QVERIFY(!visible(&f, 60) && !visible(&f, 90) && visible(&f, 59));
        QCOMPARE(label(&f, "JourG(1)")->toolTip(), QStringLiteral("Rosh Hashana ")); // 16/09/23
        QCOMPARE(date(&f, 2), QStringLiteral("17/09/23"));
        // A feast day shows the feast's name in place of its date, and both its JourG and Jour
        // cells turn blue.
        QCOMPARE(date(&f, 225), QStringLiteral("Pessah "));
        QCOMPARE(label(&f, "JourG(225)")->toolTip(), QStringLiteral("Pessah "));
        QCOMPARE(couleur(&f, "JourG(225)"), QColor(Qt::blue));
        QCOMPARE(couleur(&f, "Jour(225)"), QColor(Qt::blue));
        QCOMPARE(couleur(&f, "JourG(12)"), QColor(Qt::black));

        clic(&f, "Command2");
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5783"));
        QCOMPARE(couleur(&f, "Mois(7)"), QColor(224, 224, 224));
        QVERIFY(!visible(&f, 181) && !visible(&f, 195));
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("16 Tishri")); // kept: today is not in 5783
        // Going forward to 5784 again brings back the slots of the extra month.
        clic(&f, "Command4");
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5784"));
        QVERIFY(visible(&f, 195));
    }

    // The 30th of a 30-day month names that month, not the next one.
    void trentiemeJour()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-10-15T10:00:00");
        CalJuif f;
        // 30 Tishri must still name Tishri and sit in slot 30, which is bold because it is today.
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("30 Tishri"));
        QVERIFY(label(&f, "JourG(30)")->font().bold());
    }
};

QTEST_MAIN(TestCalJuif)
#include "test_cal_juif.moc"
