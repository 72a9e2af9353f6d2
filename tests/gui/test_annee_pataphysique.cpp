/*
 * Checks the 'pataphysical-year window. It covers which cell is marked as today, with the line
 * that names its date and feast, and the layout, colours and weights of 13 months of 29 cells. It
 * also covers keyboard walking through the days, the feast and legend shown on hover, closing on a
 * single click, and printing the year to a PDF. Each test fixes today through ORBILUNE_MAINTENANT
 * and then builds a window with no parent. Cells are found by object name: JourG(n) and Jour(n)
 * share the index 29·(month−1)+day. Printing goes to the file named by ORBILUNE_IMPRIMANTE, which
 * is then read back line by line.
 */
#include "windows/annee_pataphysique.h"
#include "windows/fenetre_principale.h"
#include "pdf_texte.h"
#include "windows/controles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestFenetreAnneePataphysique : public QObject {
    Q_OBJECT

private:
    // Holds the configuration directory and the PDF files for the whole run.
    QTemporaryDir dossier_;

    static QLabel* jourg(QWidget& w, int mois, int jour)
    {
        // Turns a month and day into the flat index used in cell names; month 3, day 2 gives
        // 29·2+2 = 60, so JourG(60).
        return w.findChild<QLabel*>(QStringLiteral("JourG(%1)").arg(29 * (mois - 1) + jour));
    }
    static bool surligne(const QLabel* l)
    {
        // A cell counts as marked only when it paints its own background and that background is
        // white; a white palette without autoFillBackground would not show on screen.
        return l->autoFillBackground() && l->palette().color(QPalette::Window) == QColor(Qt::white);
    }
    // The cells on a white background, as "mois/jour".
    static QStringList cases_surlignees(QWidget& w)
    {
        QStringList r;
        // Walks all 13×29 = 377 slots month by month, so the list comes out in calendar order and
        // a single entry means exactly one cell is marked.
        for (int k = 1; k <= 13; ++k)
            for (int j = 1; j <= 29; ++j)
                if (surligne(jourg(w, k, j)))
                    r << QStringLiteral("%1/%2").arg(k).arg(j);
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
    }

    void leJourEtSaFete_data()
    {
        // Each row gives a fixed clock, the one cell expected to be marked, and the exact line
        // that Label1 must show.
        QTest::addColumn<QByteArray>("maintenant");
        QTest::addColumn<QString>("cellule");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("13 juillet") << QByteArray("2023-07-13T09:00:00") << "11/29"
                                    << "Nous sommes le 29 Gidouille 150 ( hunyadi gras - Nom d'Ubu).";
        // In a leap year this Gregorian date is 29 Gueules; in a common year the same date is 1
        // Pédale, the first day of the next month.
        QTest::newRow("23 février bissextile") << QByteArray("2024-02-23T09:00:00") << "6/29"
                                               << "Nous sommes le 29 Gueules 151 ( hunyadi ou hunyadi gras selon "
                                                  "que l'an est ou non bissextile- Mouvement Perpétuel).";
        QTest::newRow("23 février commun") << QByteArray("2023-02-23T09:00:00") << "7/1"
                                           << "Nous sommes le 1 Pédale 150 ( Érection du Surmâle).";
        // A time of 23:59 must still count as that same day, the first of year 127.
        QTest::newRow("8 septembre") << QByteArray("1999-09-08T23:59:00") << "1/1"
                                     << "Nous sommes le 1 Absolu 127 ( Nativité d'Alfred Jarry).";
    }
    void leJourEtSaFete()
    {
        QFETCH(QByteArray, maintenant);
        QFETCH(QString, cellule);
        QFETCH(QString, ligne);
        qputenv("ORBILUNE_MAINTENANT", maintenant);
        FenetreAnneePataphysique c(nullptr);
        // Exactly one cell is marked, and the Jour(n) day number at the same index must be marked
        // as well.
        QCOMPARE(cases_surlignees(c), QStringList{cellule});
        const QStringList kj = cellule.split(QLatin1Char('/'));
        QVERIFY(
            surligne(c.findChild<QLabel*>(QStringLiteral("Jour(%1)").arg(29 * (kj[0].toInt() - 1) + kj[1].toInt()))));
        QCOMPARE(c.findChild<QLabel*>("Label1")->text(), ligne);
    }

    void grilleDeLAnnee()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneePataphysique c(nullptr);
        QCOMPARE(c.windowTitle(), QStringLiteral("Calendrier du père Ubu ( 'Pataphysique)"));
        QCOMPARE(c.findChild<QLabel*>("Mois(1)")->text(), QStringLiteral("Absolu"));
        QCOMPARE(c.findChild<QLabel*>("Mois(5)")->text(), QStringLiteral("Décervelage"));
        QCOMPARE(c.findChild<QLabel*>("Mois(13)")->text(), QStringLiteral("Phalle"));
        // Jour(377) is the last slot of the year, 29 Phalle.
        QCOMPARE(c.findChild<QLabel*>("Jour(377)")->text(), QStringLiteral("29"));
        // Every month begins on a Sunday; the 29th belongs to no weekday but in Gueules and Gidouille.
        for (int k = 1; k <= 13; ++k) {
            QCOMPARE(jourg(c, k, 1)->text(), QStringLiteral("Di"));
            // Each month starts on a Sunday and counts weekdays from there, so day 13 lands on
            // index (13−1) mod 7 = 5, which is Ve.
            QCOMPARE(jourg(c, k, 13)->text(), QStringLiteral("Ve"));
            // Only months 6 and 11 label their 29th, with Hu; in every other month the 29th shows
            // a blank.
            QCOMPARE(jourg(c, k, 29)->text(), (k == 6 || k == 11) ? QStringLiteral("Hu") : QStringLiteral(" "));
        }
        // The colour and weight of each class.
        struct Cas {
            int mois, jour;
            QColor couleur;
            bool gras;
            const char* fete;
        };
        // One day for each feast class, with the class named in the trailing comment; three
        // colours are split between bold and regular weight.
        const Cas cas[] = {
            {1, 1, QColor(255, 0, 0), true, "Nativité d'Alfred Jarry"},    // SPp
            {5, 4, QColor(255, 0, 0), false, "Décervelage"},               // SPs
            {2, 8, QColor(0, 128, 0), true, "Fête du Haha"},               // SS
            {1, 15, QColor(0, 128, 0), false, "Ethernité"},                // ST
            {1, 7, QColor(0, 0, 192), true, "Saint Alambic, abstracteur"}, // SQ
            {1, 10, QColor(0, 0, 192), false, "Dilution"},                 // V
        };
        for (const Cas& x : cas) {
            QLabel* l = jourg(c, x.mois, x.jour);
            // The class's colour, as near as it reads on the window.
            QCOMPARE(l->palette().color(QPalette::WindowText),
                     fenetres::lisible(x.couleur, l->palette().color(QPalette::Window)));
            QCOMPARE(l->font().bold(), x.gras);
            QCOMPARE(l->toolTip(), QString::fromUtf8(x.fete));
        }
        // Cells of one month stand in one column, day under day.
        QCOMPARE(jourg(c, 3, 2)->x(), jourg(c, 3, 28)->x());
        QVERIFY(jourg(c, 3, 2)->y() < jourg(c, 3, 3)->y());
        QVERIFY(jourg(c, 3, 1)->x() < jourg(c, 4, 1)->x());
    }

    // By the keyboard alone: Tab reaches the days, the arrows walk every one of them (hidden
    // slots skipped, the edges held), and the day reached shows its feast as the pointer's rest does.
    void joursAuClavier()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneePataphysique c(nullptr);
        c.show();
        c.activateWindow();
        // Keyboard focus only moves inside an active window, so the test waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&c));
        auto* label2 = c.findChild<QLabel*>("Label2");
        // Focus is given with the Tab reason, as it would be when the days are reached by Tab.
        jourg(c, 1, 1)->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key touche;
            int mois, jour;
        } pas[] = {
            {Qt::Key_Up, 1, 1},   // the top of the column holds
            {Qt::Key_Left, 1, 1}, // so does the first column
            {Qt::Key_Down, 1, 2}, {Qt::Key_Right, 2, 2}, {Qt::Key_Right, 3, 2},
            {Qt::Key_Left, 2, 2}, {Qt::Key_Down, 2, 3},
        };
        for (const auto& p : pas) {
            // Each key goes to whatever widget has focus, so a step that fails to move leaves
            // focus on the old cell and the compare below catches it. Label2 must follow with the
            // feast of the focused day.
            QTest::keyClick(QApplication::focusWidget(), p.touche);
            QLabel* attendu = jourg(c, p.mois, p.jour);
            QCOMPARE(QApplication::focusWidget(), attendu);
            QCOMPARE(label2->text(), attendu->toolTip());
        }
        // The last day of the year is reached, and Down holds there.
        for (int k = 0; k < 12; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        for (int k = 0; k < 30; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), jourg(c, 13, 29));
        // Label2 must still show a feast name for 29 Phalle.
        QVERIFY(!label2->text().isEmpty());
    }

    void survolEtLegende()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneePataphysique c(nullptr);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c, 30000));
        auto* label2 = c.findChild<QLabel*>("Label2");
        auto* frame2 = c.findChild<QFrame*>("Frame2");
        QVERIFY(!frame2->isVisible());

        // Enter events are sent straight to each target rather than moving a real pointer, and the
        // one event object is reused for every target.
        QEvent entree(QEvent::Enter);
        QCoreApplication::sendEvent(jourg(c, 8, 15), &entree);
        QCOMPARE(label2->text(), QStringLiteral("Invention de la Pataphysique"));
        QCOMPARE(label2->palette().color(QPalette::WindowText),
                 fenetres::lisible(QColor(255, 0, 0), label2->palette().color(QPalette::Window)));
        QVERIFY(label2->font().bold());
        QCoreApplication::sendEvent(jourg(c, 1, 10), &entree);
        QCOMPARE(label2->text(), QStringLiteral("Dilution"));
        // The regular blue of Dilution is expected unchanged, unlike the red checked above.
        QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(!label2->font().bold());

        // Entering Label2 itself opens the legend, with one label per class in the same order as
        // the feast table.
        QCoreApplication::sendEvent(label2, &entree);
        QVERIFY(frame2->isVisible());
        const QStringList legende{"Fête Suprême Première première",
                                  "Fête Suprême Première seconde",
                                  "Fête Suprême Seconde",
                                  "Fête Suprême Tierce",
                                  "Fête Suprême Quarte",
                                  "Vacuation"};
        for (int i = 0; i < legende.size(); ++i)
            QCOMPARE(frame2->findChild<QLabel*>(QStringLiteral("Label3(%1)").arg(i))->text(), legende[i]);
        // Moving away, onto a day or the background, hides the legend again.
        QCoreApplication::sendEvent(c.findChild<QLabel*>("Jour(40)"), &entree);
        QVERIFY(!frame2->isVisible());
        QCoreApplication::sendEvent(label2, &entree);
        QVERIFY(frame2->isVisible());
        QWidget* frame1 = c.findChild<QFrame*>("Frame1");
        // A move to (3,3) inside Frame1 puts the pointer on the background, away from any day
        // cell.
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(3, 3), frame1->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame1, &mouvement);
        QVERIFY(!frame2->isVisible());
    }

    void unClicLaFerme()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        for (const char* nom : {"JourG(100)", "Jour(3)", "Label2", "Image1", "Frame1"}) {
            // A new window is built for each target, since a click closes and deletes it; the
            // QPointer becomes null on deletion, and the retry below waits for that.
            QPointer<FenetreAnneePataphysique> c = new FenetreAnneePataphysique(nullptr);
            c->show();
            QVERIFY(QTest::qWaitForWindowExposed(c, 30000));
            QWidget* cible = c->findChild<QWidget*>(QLatin1String(nom));
            QVERIFY2(cible, nom);
            // Clicking at (2,2) keeps the point inside even the smallest target.
            QTest::mouseClick(cible, Qt::LeftButton, {}, QPoint(2, 2));
            QTRY_VERIFY2_WITH_TIMEOUT(c.isNull(), nom, 30000);
        }
    }

    void imprimeLAnnee_data()
    {
        QTest::addColumn<QByteArray>("maintenant");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("avant_derniere");
        QTest::addColumn<QString>("derniere");
        // Today in March: the year began on the 8 September before.
        QTest::newRow("mars 2000") << QByteArray("2000-03-10T10:00:00")
                                   << "Di 1 Absolu 127 = 08/09/1999 : Nativité d'Alfred Jarry (Fête Suprême "
                                      "Première première)."
                                   << "Sa 28 Phalle 127 = 07/09/2000"
                                   << "Di 1 Absolu 128 = 08/09/2000 : Nativité d'Alfred Jarry (Fête Suprême "
                                      "Première première).";
        // Today in October: the year begins this September and its 367th day is 2 Absolu.
        QTest::newRow("octobre 2001") << QByteArray("2001-10-05T10:00:00") << "Di 1 Absolu 129 = 08/09/2001"
                                      << "Di 1 Absolu 130 = 08/09/2002"
                                      << "Lu 2 Absolu 130 = 09/09/2002";
    }
    void imprimeLAnnee()
    {
        QFETCH(QByteArray, maintenant);
        QFETCH(QString, premiere);
        QFETCH(QString, avant_derniere);
        QFETCH(QString, derniere);
        qputenv("ORBILUNE_MAINTENANT", maintenant);
        // Each data row writes its own PDF in the temporary directory, named by the data tag.
        const QString pdf = dossier_.filePath(QStringLiteral("pata-%1.pdf").arg(QTest::currentDataTag()));
        qputenv("ORBILUNE_IMPRIMANTE", pdf.toUtf8());
        {
            FenetreAnneePataphysique c(nullptr); // without main window, the year on display is today's
            // The window exists only inside this block, so it is gone before the file is read. The
            // printer variable is unset right after, so later tests do not print to this file.
            QTest::mouseClick(c.findChild<QToolButton*>("Command5"), Qt::LeftButton);
        }
        qunsetenv("ORBILUNE_IMPRIMANTE");
        const QStringList l = lignes_pdf(pdf);
        QVERIFY(!l.isEmpty());
        QCOMPARE(l.first(), QStringLiteral("Calendrier 'pataphysique"));
        // After the title, the listing always holds 367 days. Year 127 has 366 days, so its 367th
        // line is 1 Absolu 128. Year 129 has 365, so its last two lines are 1 and 2 Absolu 130.
        QCOMPARE(l.size(), 1 + 367);
        QVERIFY2(l[1].startsWith(premiere), qPrintable(l[1]));
        QVERIFY2(l[366].startsWith(avant_derniere), qPrintable(l[366]));
        QVERIFY2(l[367].startsWith(derniere), qPrintable(l[367]));
        // More than one page shows the listing is spread over several pages.
        QVERIFY(pages_pdf(pdf) > 1);
    }
};

QTEST_MAIN(TestFenetreAnneePataphysique)
#include "test_annee_pataphysique.moc"
