#include "windows/form_festara.h"
#include "platform/polices.h"
#include "platform/reglages.h"
#include "windows/controles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbilune;

class TestFormFestara : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

    static QCheckBox* option(FormFestara& f, const char* nom) { return f.findChild<QCheckBox*>(QLatin1String(nom)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        plateforme::installe_polices();
    }

    void init() { plateforme::supprimer_reglages("Orbilune"); }

    void premierDemarrageEtOptionsSauvees()
    {
        {
            FormFestara f;
            f.demarre();
            QCOMPARE(f.annee(), 2025);
            QCOMPARE(f.mois(), 4);
            QVERIFY(option(f, "CheckJF")->isChecked());
            QVERIFY(option(f, "CheckCatho")->isChecked());
            QVERIFY(!option(f, "CheckOrtho")->isChecked());
            QVERIFY(!option(f, "CheckJuif")->isChecked());
            QVERIFY(!option(f, "CheckIslam")->isChecked());
            QCOMPARE(f.findChild<QComboBox*>("Combo1")->count(), 4001);
            QCOMPARE(f.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("Pâques: Dimanche 20 avril"));
            QCOMPARE(f.findChild<QLabel*>("LabCal")->text(), QStringLiteral("Calendrier Grégorien"));
            // Today (20 April 2025, a Sunday) is white with blue text: April 2025 starts on a Tuesday.
            const QPalette p = f.findChild<QLabel*>("JouLab(21)")->palette();
            QCOMPARE(p.color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(p.color(QPalette::WindowText), QColor(Qt::blue));
            QVERIFY(f.findChild<QWidget*>("FCalendrier")->isVisible());

            option(f, "CheckJF")->setChecked(false);
            option(f, "CheckJuif")->setChecked(true);
            f.quitte();
        }
        FormFestara g;
        g.demarre();
        QVERIFY(!option(g, "CheckJF")->isChecked());
        QVERIFY(option(g, "CheckCatho")->isChecked());
        QVERIFY(option(g, "CheckJuif")->isChecked());
    }

    void reglagesIllisiblesDonnentLesDefauts()
    {
        plateforme::ecrire_reglage("Orbilune", "Options", "JF", "oui");
        plateforme::ecrire_reglage("Orbilune", "Options", "Ortho", "2");
        FormFestara f;
        f.demarre();
        QVERIFY(option(f, "CheckJF")->isChecked());
        QVERIFY(!option(f, "CheckOrtho")->isChecked());
    }

    void anneesEtMois()
    {
        FormFestara f;
        f.demarre();
        auto* combo1 = f.findChild<QComboBox*>("Combo1");
        auto* combo2 = f.findChild<QComboBox*>("Combo2");
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        auto* labcal = f.findChild<QLabel*>("LabCal");
        combo1->setCurrentIndex(324);
        QCOMPARE(text2->text(), QStringLiteral("Pâques: Impossible à connaitre"));
        QCOMPARE(labcal->text(), QStringLiteral("Calendrier Julien"));
        QCOMPARE(f.festara(), 0.0);
        combo1->setCurrentIndex(1582);
        combo2->setCurrentIndex(10);
        QCOMPARE(labcal->text(), QStringLiteral("Calendrier Grégorien"));
        QCOMPARE(text2->text(), QStringLiteral("Pâques: Dimanche 15 avril"));
        // Every year and month of the selectors draws without failing.
        for (int a : {0, 1, 99, 1582, 1583, 4000})
            for (int m = 0; m < 12; ++m) {
                combo1->setCurrentIndex(a);
                combo2->setCurrentIndex(m);
            }
        // February 2021 starts on a Monday: 28 cells, the others hidden.
        combo1->setCurrentIndex(2021);
        combo2->setCurrentIndex(1);
        QVERIFY(f.findChild<QWidget*>("Jour(28)")->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
        QVERIFY(!f.findChild<QWidget*>("Jour(29)")->isVisibleTo(f.findChild<QWidget*>("FCalendrier")));
    }

    void menuFichierRetitre()
    {
        FormFestara f;
        f.demarre();
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2025);
        auto* menu = f.findChild<QMenu*>("mFichiers");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(f.findChild<QAction*>("MimprimFetes")->text(), QStringLiteral("Imprimer les fêtes de l'année 2025"));
    }

    void vueDesSaintsEtFetes()
    {
        FormFestara f;
        f.demarre();
        auto* combo2 = f.findChild<QComboBox*>("Combo2");
        auto jour = [&f](int i) { return f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i)); };
        // April 2025 starts on a Tuesday: Easter (20th) in cell 21, in yellow.
        QCOMPARE(jour(21)->text(), QStringLiteral(" Pâques (Catho)"));
        QCOMPARE(jour(21)->toolTip(), QStringLiteral(" Pâques (Catho)"));
        QVERIFY(!f.findChild<QLabel*>("ImLun(21)")->pixmap().isNull());
        QVERIFY(f.findChild<QLabel*>("Label1")->text().startsWith(QStringLiteral("La Nouvelle Lune a lieu le ")));
        f.bascule_saints();
        QCOMPARE(jour(15)->text(), QStringLiteral("14 St Maxime"));
        QCOMPARE(jour(15)->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(jour(21)->toolTip(), QStringLiteral(" Pâques (Catho)"));
        f.bascule_saints();
        QCOMPARE(jour(15)->text(), QStringLiteral("14"));
        // Another month leaves the saints view.
        f.bascule_saints();
        combo2->setCurrentIndex(4);
        QCOMPARE(jour(4)->text(), QStringLiteral(" Fête du travail")); // May 2025 starts on a Thursday
        // A family box rebuilds the lists and the grid.
        auto* list3 = f.findChild<QListWidget*>("List3");
        const int avant = list3->count();
        option(f, "CheckCatho")->setChecked(false);
        QVERIFY(list3->count() < avant);
        QCOMPARE(jour(14)->text(), QStringLiteral("11")); // Joan of Arc gone
    }

    void clicSurLaListe()
    {
        FormFestara f;
        f.demarre();
        auto* list3 = f.findChild<QListWidget*>("List3");
        list3->addItem(QStringLiteral("Dimanche 20 Avril =  Pâques (Catho) "));
        emit list3->itemClicked(list3->item(list3->count() - 1));
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        QCOMPARE(text2->text(), QStringLiteral("Dimanche 20 Avril =  Pâques (Catho) "));
        QVERIFY(!text2->font().bold());
    }

    // A fixed window offers no maximise button, and keeps its title and menus on a screen
    // smaller than itself (the test screen is).
    void fenetreFixeSurLEcran()
    {
        FormFestara f;
        f.demarre();
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        const QRect zone = f.screen()->availableGeometry();
        QVERIFY(zone.contains(f.frameGeometry().topLeft()));
    }

    // Every text can be read: what a control cannot hold ends with "…" and is whole in a tooltip.
    void textesLisibles()
    {
        for (const char* cle : {"JF", "Catho", "Ortho", "Juif", "Islam"})
            plateforme::ecrire_reglage("Orbilune", "Options", cle, "1");
        plateforme::ecrire_reglage("Orbilune", "Coord", "Nom", "Artigues-près-Bordeaux");
        FormFestara f;
        f.demarre();
        using fenetres::EtiquetteAjustee;
        auto cellule = [&f](int i) {
            return dynamic_cast<EtiquetteAjustee*>(f.findChild<QLabel*>(QStringLiteral("JouLab(%1)").arg(i)));
        };
        // 13 April 2025 (cell 14): from the top of the cell, centred across; the names that do not
        // fit give way to "…", and the tooltip has them all.
        EtiquetteAjustee* c = cellule(14);
        QVERIFY(c);
        QCOMPARE(c->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(c->coupe());
        QVERIFY(c->mise_en_page().lignes.constLast().endsWith(QChar(0x2026)));
        QVERIFY(c->toolTip().contains(QStringLiteral("Pessah (Juif)")) && c->toolTip().contains(QStringLiteral("(Ortho)")));
        // Whit Monday (9 June, cell 15) reads from its first word on; what the cell cannot hold
        // gives way to "…", the tooltip has it whole.
        for (const char* cle : {"Ortho", "Juif", "Islam"})
            f.findChild<QCheckBox*>(QStringLiteral("Check") + QLatin1String(cle))->setChecked(false);
        f.findChild<QComboBox*>("Combo2")->setCurrentIndex(5);
        c = cellule(15);
        const QStringList lignes = c->mise_en_page().lignes;
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes.constFirst(), QStringLiteral("Lundi de"));
        QVERIFY(lignes.constLast().startsWith(QStringLiteral("Pentecôte")));
        QVERIFY(!c->coupe() || lignes.constLast().endsWith(QChar(0x2026)));
        QCOMPARE(c->toolTip(), QStringLiteral(" Lundi de Pentecôte (Catho)"));

        // The town's name, whole; a longer one ends with "…" and is whole in its tooltip.
        auto* ville = dynamic_cast<EtiquetteAjustee*>(f.lville());
        QVERIFY(ville);
        QCOMPARE(ville->text(), QStringLiteral("( à Artigues-près-Bordeaux )"));
        QVERIFY(!ville->coupe());
        ville->setText(QStringLiteral("( à Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson-lès-Vitry-le-François )"));
        QVERIFY(ville->coupe());
        QCOMPARE(ville->bulle(), ville->text());

        // Each line of the list has its whole text as tooltip.
        auto* list3 = f.findChild<QListWidget*>("List3");
        QVERIFY(list3->count() > 0);
        for (int i = 0; i < list3->count(); ++i)
            QCOMPARE(list3->item(i)->toolTip(), list3->item(i)->text());

        // A clicked line is set smaller to show whole; one that still cannot ends with "…".
        auto* text2 = f.findChild<QLineEdit*>("Text2");
        const QString moyenne = QStringLiteral("Dimanche 13 Avril =  Pessah (Juif) +   Rameaux (Catho) +   Rameaux (Ortho)");
        const QString longue = moyenne + QStringLiteral(" +   Dimanche des Rameaux +   Entrée du Seigneur à Jérusalem");
        for (const QString& ligne : {moyenne, longue}) {
            list3->addItem(ligne);
            emit list3->itemClicked(list3->item(list3->count() - 1));
            QVERIFY(!text2->font().bold());
            QVERIFY(text2->font().pointSizeF() >= 6.5 && text2->font().pointSizeF() <= 8);
            if (text2->text() == ligne) {
                QVERIFY(text2->toolTip().isEmpty());
            } else {
                QVERIFY(text2->text().endsWith(QChar(0x2026)));
                QCOMPARE(text2->toolTip(), ligne);
            }
            // With the program's fonts the line of 13 April shows whole, set smaller.
            QCOMPARE(text2->text() == ligne, ligne == moyenne);
            QCOMPARE(text2->font().pointSizeF() < 8, ligne == moyenne);
        }
    }
};

QTEST_MAIN(TestFormFestara)
#include "test_form_festara.moc"
