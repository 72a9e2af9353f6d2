/*
 * Checks the main window's regional public holidays, the grid's ISO week labels and optional
 * screenshots of May 2025. Each slot builds a fresh FenetrePrincipale and reads its widgets by
 * object name: day cells JouLab(i), week labels LSem(r), the feast list List3, and the year and
 * month combos. init wipes the "Orbilune" settings before every slot, so a département saved by
 * one slot never reaches the next. The département dialog is modal, so its answer is queued on a
 * zero-delay timer before the menu action that opens it.
 */
#include "fenetre_principale_outils.h"
#include "platform/reglages.h"
#include "theme_sombre.h"
#include "windows/choix_departement.h"
#include "windows/fenetre_principale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace orbilune;

class TestJoursFeriesFenetre : public QObject {
    Q_OBJECT

private:
    // Handed to prepare_fenetre_principale once for the whole run; it must outlive every window
    // the slots build.
    QTemporaryDir dossier_;

    // Cell numbering is the grid's own: per the comments below, in April 2025 the 21st sits in
    // cell 22 and the 18th in cell 19.
    static QLabel* texte_jour(FenetrePrincipale& f, int i)
    {
        return f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i));
    }

    // Exact match, so the double space after "=" and the trailing space are part of the row text;
    // returns null when no row matches, which lets tests assert that a row is absent.
    static QListWidgetItem* ligne(FenetrePrincipale& f, const QString& texte)
    {
        const auto l = f.findChild<QListWidget*>("List3")->findItems(texte, Qt::MatchExactly);
        return l.isEmpty() ? nullptr : l.first();
    }

    // Combo1's index is the year itself and Combo2's index is the month counted from 0, so 4 is
    // May.
    static void montre_mai_2025(FenetrePrincipale& f)
    {
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2025);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(4);
    }

private slots:
    void initTestCase() { prepare_fenetre_principale(dossier_); }

    // Settings are cleared before each slot, not only once, because departementChoisiEtGarde saves
    // a département that would otherwise change the list in later slots.
    void init() { plateforme::supprimer_reglages("Orbilune"); }

    // Mainland France by default; the chooser's département is kept and its own days join the list
    // and the grid, marked as days off whatever the families ticked.
    void departementChoisiEtGarde()
    {
        {
            FenetrePrincipale f;
            f.demarre();
            // With the default mainland France, Good Friday has no row of its own in the list.
            QVERIFY(!ligne(f, QStringLiteral("Vendredi 18 Avril =  Vendredi saint ")));
            // April 2025 starts on a Tuesday: Easter Monday (21st) in cell 22, Good Friday in cell 19.
            QCOMPARE(texte_jour(f, 22)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            // Good Friday is white here and red only once Moselle is chosen below, so the red
            // comes from the département.
            QCOMPARE(texte_jour(f, 19)->palette().color(QPalette::WindowText), QColor(Qt::white));
            // trigger() blocks inside the dialog's modal loop; the zero-delay timer fires from
            // that loop, finds the dialog as the active modal widget, selects the entry and
            // accepts it, which lets trigger() return.
            QTimer::singleShot(0, [] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                auto* liste = d->findChild<QComboBox*>("ComboDepartement");
                QCOMPARE(liste->currentText(), QStringLiteral("France métropolitaine"));
                // findData matches the entry's stored code rather than its visible text; per the
                // screenshot comment further down, "57" is Moselle.
                liste->setCurrentIndex(liste->findData(QStringLiteral("57")));
                d->accept();
            });
            f.findChild<QAction*>("MDepartement")->trigger();
            QVERIFY(ligne(f, QStringLiteral("Vendredi 18 Avril =  Vendredi saint ")));
            QCOMPARE(texte_jour(f, 19)->text(), QStringLiteral(" Vendredi saint"));
            QCOMPARE(texte_jour(f, 19)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QVERIFY(f.findChild<QWidget*>("Jour(19)")->accessibleName().contains(QStringLiteral("jour férié")));
            // The first window quits before a second one is built, so g can only see the Moselle
            // days if the choice was written to the settings.
            f.quitte();
        }
        FenetrePrincipale g;
        g.demarre();
        const QListWidgetItem* vendredi = ligne(g, QStringLiteral("Vendredi 18 Avril =  Vendredi saint "));
        QVERIFY(vendredi);
        // A day off is marked twice: a bold font and an accessible text ending in ", jour férié".
        QVERIFY(vendredi->font().bold());
        QCOMPARE(vendredi->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Vendredi 18 Avril =  Vendredi saint, jour férié"));
        // A line of no day off stays as it was: Easter Sunday.
        const QListWidgetItem* paques = ligne(g, QStringLiteral("Dimanche 20 Avril =  Pâques (Catho) "));
        QVERIFY(paques);
        QVERIFY(!paques->font().bold());
        // No AccessibleTextRole data at all is set on an ordinary row, not merely an empty one.
        QVERIFY(!paques->data(Qt::AccessibleTextRole).isValid());
        // Without any family ticked, the days off keep their mark.
        for (const char* c : {"CheckJF", "CheckCatho"})
            g.findChild<QCheckBox*>(c)->setChecked(false);
        // With no family ticked the cell shows only its day number, yet keeps the red, so the
        // day-off colour does not depend on the families.
        QCOMPARE(texte_jour(g, 19)->text(), QStringLiteral("18"));
        QCOMPARE(texte_jour(g, 19)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The cell next to it stays white, showing that the red belongs to the day off alone.
        QCOMPARE(texte_jour(g, 20)->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void codeInconnuDonneLaFranceMetropolitaine()
    {
        // A stored code that names no known département behaves like the default: no Good Friday
        // row.
        QVERIFY(plateforme::ecrire_reglage("Orbilune", "Feries", "Departement", "20"));
        FenetrePrincipale f;
        f.demarre();
        QVERIFY(!ligne(f, QStringLiteral("Vendredi 18 Avril =  Vendredi saint ")));
        ChoixDepartement d("20");
        // ChoixDepartement turns an unknown code into an empty one and upper-cases a known one, as
        // "2a" gives "2A".
        QCOMPARE(d.code(), std::string());
        ChoixDepartement m("2a");
        QCOMPARE(m.code(), std::string("2A"));
    }

    // Each row's ISO week beside it, from 1583 only.
    void semainesDesRangs()
    {
        FenetrePrincipale f;
        f.demarre();
        // LSem(r) is the week label beside grid row r, with r from 0 to 5.
        auto semaine = [&f](int r) { return f.findChild<QLabel*>(QStringLiteral("LSem(%1)").arg(r)); };
        // April 2025: weeks 14 to 18, no sixth row.
        QCOMPARE(semaine(0)->text(), QStringLiteral("S14"));
        QCOMPARE(semaine(0)->accessibleName(), QStringLiteral("semaine 14"));
        QCOMPARE(semaine(4)->text(), QStringLiteral("S18"));
        // isVisibleTo the calendar frame tests visibility relative to that frame, so it works even
        // though the window is never shown.
        QVERIFY(semaine(4)->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
        QVERIFY(!semaine(5)->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
        // January 2021 starts in week 53 of 2020.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2021);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
        QCOMPARE(semaine(0)->text(), QStringLiteral("S53"));
        QCOMPARE(semaine(1)->text(), QStringLiteral("S1"));
        // Week labels appear from 1583; in December 1582 all six rows are hidden.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(1583);
        QVERIFY(semaine(1)->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(1582);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(11);
        for (int r = 0; r < 6; ++r)
            QVERIFY(!semaine(r)->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
    }

    // Pictures of May 2025 for Paris, Moselle and Martinique, under the light and the dark theme,
    // when ORBILUNE_CAPTURES names a folder.
    void capturesDeMai2025()
    {
        const QByteArray dossier = qgetenv("ORBILUNE_CAPTURES");
        if (dossier.isEmpty())
            QSKIP("ORBILUNE_CAPTURES n'est pas donné.");
        // The starting palette is kept so that it can be restored after the dark-theme pass.
        const QPalette clair = QApplication::palette();
        for (const bool sombre : {false, true}) {
            QApplication::setPalette(sombre ? palette_sombre() : clair);
            for (const char* code : {"75", "57", "972"}) {
                // The département is written before the window is built because the window reads
                // it when it starts.
                QVERIFY(plateforme::ecrire_reglage("Orbilune", "Feries", "Departement", code));
                FenetrePrincipale f;
                f.demarre();
                montre_mai_2025(f);
                f.grab().save(QStringLiteral("%1/mai-2025-%2%3.png")
                                  .arg(QString::fromUtf8(dossier), QLatin1String(code),
                                       sombre ? QStringLiteral("-sombre") : QString()));
            }
        }
        // Putting the light palette back stops the dark theme from colouring anything that runs
        // after this slot.
        QApplication::setPalette(clair);
    }
};

QTEST_MAIN(TestJoursFeriesFenetre)
#include "test_jours_feries_fenetre.moc"
