#include "windows/annee_juive.h"
#include "gui/grille_outils.h"
#include "windows/fenetre_principale.h"

#include "windows/controles.h"

#include <QAction>
#include <QApplication>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbilune;
using namespace grille;

// The light grey of an absent Veadar, darkened as little as it takes to read on the window.
QColor veadar_absent()
{
    return fenetres::lisible(QColor(224, 224, 224), QApplication::palette().color(QPalette::Window));
}

class TestFenetreAnneeJuive : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
    }

    // Opened from the main window's menu beside it, on the Hebrew year of today (5783, common).
    void ouvertureAnneeCommune()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetrePrincipale principal;
        principal.demarre();
        principal.findChild<QAction*>("MJui")->trigger();
        auto* f = principal.findChild<FenetreAnneeJuive*>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(principal.isVisible());
        if (const QByteArray capture = qgetenv("ORBILUNE_CAPTURE"); !capture.isEmpty())
            f->grab().save(QString::fromLocal8Bit(capture));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calendrier Hébreu moderne."));
        QCOMPARE(texte(f, "Text2(1)"), QStringLiteral("5783"));
        QCOMPARE(texte(f, "Text4"), QStringLiteral("2022 - 2023"));
        QCOMPARE(texte(f, "Duree(1)"), QStringLiteral("355"));
        QCOMPARE(texte(f, "Label3(1)"), QStringLiteral("Année Commune (Commune Complète)"));
        QCOMPARE(texte(f, "LabelPess"), QStringLiteral("jeudi 06 avril 2023"));
        QCOMPARE(texte(f, "JourJuif"), QStringLiteral("14 Av"));
        QCOMPARE(couleur(f, "Mois(7)"), veadar_absent());
        QVERIFY(!visible(f, 181) && !visible(f, 180) && visible(f, 179));
        // Today's slot is bold and framed, white within; no hidden working field is left on the grid.
        auto* aujourdhui = label(f, "JourG(344)");
        QVERIFY(aujourdhui->font().bold());
        QVERIFY(encadre(f, 344));
        QVERIFY(!f->findChild<QWidget*>("Text1(0)"));
        // Asking again brings the same window forward.
        principal.findChild<QAction*>("MJui")->trigger();
        QCOMPARE(principal.findChildren<FenetreAnneeJuive*>().size(), 1);
        clic(f, "Command3");
        QTRY_VERIFY_WITH_TIMEOUT(!principal.findChild<FenetreAnneeJuive*>(), 30000);
    }

    // After Rosh Hashana the window moves on to the next year; "<<" comes back to a common year.
    void anneeEmbolismiqueEtRetourArriere()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-10-01T10:00:00");
        FenetreAnneeJuive f;
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5784"));
        QCOMPARE(texte(&f, "Text4"), QStringLiteral("2023 - 2024"));
        QCOMPARE(texte(&f, "Duree(1)"), QStringLiteral("383"));
        QCOMPARE(texte(&f, "Label3(1)"), QStringLiteral("Année Embolismique (Embolismique Déficiente)"));
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("16 Tishri"));
        QCOMPARE(couleur(&f, "Mois(7)"), QColor(Qt::black));
        QVERIFY(visible(&f, 181) && visible(&f, 209) && !visible(&f, 210));
        QVERIFY(!visible(&f, 60) && !visible(&f, 90) && visible(&f, 59));
        QCOMPARE(label(&f, "JourG(1)")->toolTip(), QStringLiteral("Rosh Hashana ")); // 16/09/23
        QCOMPARE(date(&f, 2), QStringLiteral("17/09/23"));
        QCOMPARE(date(&f, 225), QStringLiteral("Pessah "));
        QCOMPARE(label(&f, "JourG(225)")->toolTip(), QStringLiteral("Pessah "));
        QCOMPARE(couleur(&f, "JourG(225)"), QColor(Qt::blue));
        QCOMPARE(couleur(&f, "Jour(225)"), QColor(Qt::blue));
        QCOMPARE(couleur(&f, "JourG(12)"), QColor(Qt::black));

        clic(&f, "Command2");
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5783"));
        QCOMPARE(couleur(&f, "Mois(7)"), veadar_absent());
        QVERIFY(!visible(&f, 181) && !visible(&f, 195));
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("16 Tishri")); // kept: today is not in 5783
        clic(&f, "Command4");
        QCOMPARE(texte(&f, "Text2(1)"), QStringLiteral("5784"));
        QVERIFY(visible(&f, 195));
    }

    // Every text reads whole in the form's own font: the sentence of the length with single
    // spaces, the year type on its line, the feasts' names (smaller, or on two lines).
    void textesLisibles()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-10-01T10:00:00");
        FenetreAnneeJuive f;
        QCOMPARE(f.font().family(), QFont::substitute(QStringLiteral("MS Sans Serif")));
        QCOMPARE(f.font().pointSizeF(), 8.0);
        const QFontMetrics m(f.font());
        QLabel* l5 = label(&f, "Label5");
        QLabel* duree = label(&f, "Duree(1)");
        QLabel* l6 = label(&f, "Label6");
        QVERIFY(m.horizontalAdvance(l5->text()) <= l5->width());
        QVERIFY(m.horizontalAdvance(duree->text()) <= duree->width());
        const int espace = m.horizontalAdvance(QLatin1Char(' '));
        QCOMPARE(duree->x() - (l5->x() + m.horizontalAdvance(l5->text())), espace + 1);
        QCOMPARE(l6->x() - (duree->x() + m.horizontalAdvance(duree->text())), espace + 1);
        QVERIFY(entier(label(&f, "Label3(1)")));
        QCOMPARE(label(&f, "Label3(1)")->text(), QStringLiteral("Année Embolismique (Embolismique Déficiente)"));
        // Rosh Hashana, Yom Kippour, Jeûne d'Esther (the names the columns used to cut) show whole.
        for (int i : {1, 10, 191})
            QVERIFY2(entier(label(&f, QStringLiteral("JourG(%1)").arg(i))), qPrintable(date(&f, i)));
        for (int i = 1; i <= 389; ++i)
            QVERIFY2(!visible(&f, i) || lisible(label(&f, QStringLiteral("JourG(%1)").arg(i))),
                     qPrintable(date(&f, i)));
        QVERIFY(encadre(&f, 16)); // 16 Tishri
        clic(&f, "Command2");
        QVERIFY(aucun_encadre(&f));
    }

    // The 30th of a 30-day month names that month, not the next one.
    // By the keyboard the days are walked, and a name cut short shows whole when its day is reached,
    // as under the pointer; a day that shows whole shows nothing more.
    void nomsEntiersAuClavier()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetreAnneeJuive f(nullptr);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fenetres::EtiquetteAjustee* coupee = nullptr;
        fenetres::EtiquetteAjustee* entiere = nullptr;
        for (auto* l : f.findChildren<fenetres::EtiquetteAjustee*>()) {
            if (!l->isVisible() || !l->objectName().startsWith(QLatin1String("JourG(")))
                continue;
            if (l->coupe() && !coupee)
                coupee = l;
            if (!l->coupe() && l->toolTip().isEmpty() && !entiere)
                entiere = l;
        }
        QVERIFY(coupee && entiere);
        entiere->setFocus(Qt::TabFocusReason);
        QVERIFY(!QToolTip::isVisible());
        // Down from the day above reaches the one cut short.
        const int i = coupee->objectName().mid(6).chopped(1).toInt();
        auto* dessus = f.findChild<QWidget*>(QStringLiteral("JourG(%1)").arg(i - 1));
        QVERIFY(dessus && dessus->isVisible());
        dessus->setFocus(Qt::TabFocusReason);
        QTest::keyPress(dessus, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), coupee);
        QTest::keyRelease(coupee, Qt::Key_Down); // the key comes up on the day reached
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), coupee->bulle());
        QVERIFY(QToolTip::text().size() > 10);
    }

    void trentiemeJour()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-10-15T10:00:00");
        FenetreAnneeJuive f;
        QCOMPARE(texte(&f, "JourJuif"), QStringLiteral("30 Tishri"));
        QVERIFY(label(&f, "JourG(30)")->font().bold());
    }
};

QTEST_MAIN(TestFenetreAnneeJuive)
#include "test_annee_juive.moc"
