/*
 * Tests the Easter-date distribution window by clicking its named buttons and reading its named
 * labels: the per-day counts, the year reached, the percentage and the time label. A count runs
 * inside the button's click and returns only when it ends or is stopped, so a zero-interval QTimer
 * acts during a count from the event loop that the count itself turns. The configuration folder
 * and the clock come from environment variables set before any window exists, so every run gives
 * the same figures.
 */
#include "windows/fenetre_principale.h"
#include "windows/derive_equinoxes.h"
#include "windows/repartition_paques.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace orbilune;

class TestFenetreRepartitionPaques : public QObject {
    Q_OBJECT

private:
    // Receives the configuration written by the windows; it is removed when the test object goes.
    QTemporaryDir dossier_;

    static QLabel* label(QWidget& w, const QString& nom) { return w.findChild<QLabel*>(nom); }
    static QPushButton* bouton(QWidget& w, const char* nom) { return w.findChild<QPushButton*>(QLatin1String(nom)); }
    // Lj(i) holds the tally for day i; the label must exist, since a missing child gives a null
    // pointer that is then dereferenced.
    static QString compte(QWidget& w, int i) { return label(w, QStringLiteral("Lj(%1)").arg(i))->text(); }
    // Label7 shows the year the count has reached; text that is not a number reads as 0.
    static long long annee_atteinte(QWidget& w) { return label(w, QStringLiteral("Label7"))->text().toLongLong(); }

    // Runs `action` at each turn of the event loop the count gives, once `condition` holds.
    static void pendant_le_compte(QTimer& t, std::function<bool()> condition, std::function<void()> action)
    {
        // A zero interval fires at each pass of the event loop, so the condition is polled as
        // often as the running count lets events through.
        t.setInterval(0);
        // The timer is captured by reference and must outlive the count; the condition and the
        // action are copied into the lambda.
        QObject::connect(&t, &QTimer::timeout, [&t, condition, action] {
            if (condition()) {
                // Stopping first means the action runs once, even if it opens a modal loop that
                // would let the timer fire again.
                t.stop();
                action();
            }
        });
        t.start();
    }

    // Answers the next message box and keeps its text.
    static void repond_au_message(QTimer& t, QString& texte)
    {
        pendant_le_compte(
            t, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&texte] {
                auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                texte = m->text();
                // Accepting closes the box, so the click that opened it can return.
                m->accept();
            });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // Set before any window is built, so settings land in the temporary folder and not in the
        // user's.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        // The fixed current time is what Label3 shows before any count (checked at 75).
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
    }

    void chargement()
    {
        FenetreRepartitionPaques r(2023, QIcon());
        QCOMPARE(r.windowTitle(), QStringLiteral("Répartition des jours de Pâques"));
        QCOMPARE(r.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("2023"));
        // Days 22 to 56 each get a bar label, 35 in all, and every bar starts flat.
        for (int i = 22; i <= 56; ++i) {
            QVERIFY(label(r, QStringLiteral("L(%1)").arg(i)));
            QCOMPARE(label(r, QStringLiteral("L(%1)").arg(i))->height(), 0);
        }
        QVERIFY(!label(r, QStringLiteral("L(21)")));
        QVERIFY(label(r, QStringLiteral("Label3"))->isHidden());
        QCOMPARE(label(r, QStringLiteral("Label3"))->text(), QStringLiteral("10:00:00"));
    }

    void compteJulienComplet()
    {
        FenetreRepartitionPaques r(2023, QIcon());
        r.show();
        bouton(r, "Command4")->click();
        QVERIFY(label(r, QStringLiteral("Label1"))->text().endsWith(QStringLiteral(" Julien ( 532 ans).")));
        QCOMPARE(compte(r, 22), QStringLiteral("4"));
        QCOMPARE(compte(r, 25), QStringLiteral("12"));
        QCOMPARE(compte(r, 56), QStringLiteral("4"));
        // 1600 twips at 15 twips a pixel is 106.7, shown as 107.
        QCOMPARE(label(r, QStringLiteral("L(22)"))->height(), 107); // 4 × 400 twips
        QCOMPARE(label(r, QStringLiteral("Label4"))->text(), QStringLiteral("100 %"));
        // The Julian cycle of 532 years from 2023 ends at 2555.
        QCOMPARE(annee_atteinte(r), 2555);
        QVERIFY(label(r, QStringLiteral("Label3"))->isVisible());
        // With the clock fixed, a finished count shows no elapsed time.
        QCOMPARE(label(r, QStringLiteral("Label3"))->text(), QStringLiteral("00:00:00"));
        QCOMPARE(r.findChild<QWidget*>("Label2")->width(), r.findChild<QWidget*>("Picture1")->width());
    }

    void compteGregorienEtArret()
    {
        FenetreRepartitionPaques r(2023, QIcon());
        r.show();
        bouton(r, "Command3")->click();
        // The Gregorian run ends at 2023 + 5,700,000 = 5702023.
        QCOMPARE(compte(r, 50), QStringLiteral("220400"));
        QCOMPARE(compte(r, 22), QStringLiteral("27550"));
        QCOMPARE(compte(r, 56), QStringLiteral("42000"));
        QCOMPARE(annee_atteinte(r), 5702023);

        // STOP at one million: the partial bars, the percentage and the year stay; no elapsed time
        // (the label still holds the start time of this count).
        QTimer t;
        // The upper bound keeps the condition from firing on 5702023, the value left by the first
        // count, before the second count starts.
        const auto pendant_le_deuxieme = [&r] { return annee_atteinte(r) >= 1000000 && annee_atteinte(r) < 5702023; };
        pendant_le_compte(t, pendant_le_deuxieme, [&r] { bouton(r, "Command1")->click(); });
        bouton(r, "Command3")->click();
        QCOMPARE(annee_atteinte(r), 1000000);
        // 997,977 of 5,700,000 years is about 17.5 %, displayed as 17 %.
        QCOMPARE(label(r, QStringLiteral("Label4"))->text(), QStringLiteral("17 %"));
        long long somme = 0;
        for (int i = 22; i <= 56; ++i)
            somme += compte(r, i).toLongLong();
        // 1,000,000 − 2023 − 1 = 997,976 dates are tallied when Label7 reads 1000000.
        QCOMPARE(somme, 1000000LL - 2023 - 1);
        QCOMPARE(label(r, QStringLiteral("Label3"))->text(), QStringLiteral("10:00:00"));
        QVERIFY(!r.compte_en_cours());
    }

    void anneesDeDepartRefusees()
    {
        // Non-numeric text gets the same refusal as a year before 325.
        const std::pair<const char*, QString> cas[] = {
            {"10000000", QStringLiteral("Valeur de départ trop élevée")},
            {"324", QStringLiteral("Avant le concile de Nicée, Pâques est une inconnue...")},
            {"deux mille", QStringLiteral("Avant le concile de Nicée, Pâques est une inconnue...")},
        };
        for (const auto& [depart, message] : cas) {
            FenetreRepartitionPaques r(2023, QIcon());
            r.show();
            r.findChild<QLineEdit*>("Text1")->setText(QLatin1String(depart));
            QTimer t;
            QString vu;
            // Armed before the click, because the modal box blocks the click until it is answered.
            repond_au_message(t, vu);
            bouton(r, "Command4")->click();
            QCOMPARE(vu, message);
            // A refused start leaves every tally empty and the percentage at 0 %.
            for (int i = 22; i <= 56; ++i)
                QVERIFY(compte(r, i).isEmpty());
            QCOMPARE(label(r, QStringLiteral("Label4"))->text(), QStringLiteral("0 %"));
        }
    }

    void nouveauDepartPendantUnCompte()
    {
        // "Julien" pressed while the Gregorian count runs: the Gregorian count stops for good and
        // the chart is the Julian one when everything returns.
        FenetreRepartitionPaques r(2023, QIcon());
        r.show();
        QTimer t;
        // The Julian click happens inside the Gregorian count's own event loop.
        pendant_le_compte(
            t, [&r] { return annee_atteinte(r) >= 500000; }, [&r] { bouton(r, "Command4")->click(); });
        bouton(r, "Command3")->click();
        QVERIFY(label(r, QStringLiteral("Label1"))->text().endsWith(QStringLiteral(" Julien ( 532 ans).")));
        // 2555 shows that the Julian result is what is left once both counts have returned.
        QCOMPARE(annee_atteinte(r), 2555);
        QCOMPARE(compte(r, 22), QStringLiteral("4"));
        QCOMPARE(label(r, QStringLiteral("Label4"))->text(), QStringLiteral("100 %"));
    }

    void fermeturePendantUnCompte()
    {
        // The QPointer becomes null once the window is deleted, which lets the test check the
        // deletion at 172.
        QPointer<FenetreRepartitionPaques> r = new FenetreRepartitionPaques(2023, QIcon());
        r->libere_a_la_fermeture();
        r->show();
        QTimer t;
        pendant_le_compte(
            t, [&r] { return annee_atteinte(*r) >= 300000; }, [&r] { bouton(*r, "Command2")->click(); });
        bouton(*r, "Command3")->click();
        QVERIFY(r); // still there while its handler returns
        QVERIFY(!r->isVisible());
        // The count stopped at the year where the close happened.
        QCOMPARE(annee_atteinte(*r), 300000);
        // Deletion is deferred; flushing DeferredDelete events performs it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!r);
    }

    void ouverturesDepuisLaFenetrePrincipale()
    {
        FenetrePrincipale f;
        f.demarre();
        // The distribution shows itself, once, from the year on display; the main window stays.
        f.ouvre(Ouverture::repartition_paques);
        // Asking a second time does not add a second visible window.
        f.ouvre(Ouverture::repartition_paques);
        QList<FenetreRepartitionPaques*> ouvertes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<FenetreRepartitionPaques*>(w); r && r->isVisible())
                ouvertes << r;
        QCOMPARE(ouvertes.size(), 1);
        QCOMPARE(ouvertes[0]->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("2023"));
        QPointer<FenetreRepartitionPaques> r = ouvertes[0];
        r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!r);

        // The drift chart is modal: the main window waits until it closes.
        QString titre;
        QTimer t;
        // The drift window is modal and f.ouvre does not return until it closes, so the timer is
        // armed first and closes it with Command1.
        pendant_le_compte(
            t, [] { return qobject_cast<FenetreDeriveEquinoxes*>(QApplication::activeModalWidget()) != nullptr; },
            [&titre] {
                auto* e = qobject_cast<FenetreDeriveEquinoxes*>(QApplication::activeModalWidget());
                titre = e->findChild<QLabel*>("Label2")->text();
                e->findChild<QToolButton*>("Command1")->click();
            });
        f.ouvre(Ouverture::derive_equinoxes);
        QCOMPARE(titre, QStringLiteral("De -44 à 456"));
    }
};

// QTEST_MAIN builds the QApplication that the widgets need.
QTEST_MAIN(TestFenetreRepartitionPaques)
#include "test_repartition_paques.moc"
