// The printed sheets of the Hebrew and Islamic years: layout and the page read back from the PDF.
#include "windows/annee_musulmane.h"
#include "windows/annee_juive.h"
#include "windows/fenetre_principale.h"
#include "pdf_texte.h"
#include "windows/impression_annee.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestImpressionAnnee : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;

    QString imprime(QWidget* annee, const QString& nom)
    {
        const QString pdf = dossier_.filePath(nom);
        qputenv("ORBILUNE_IMPRIMANTE", pdf.toUtf8());
        annee->findChild<QToolButton*>("Command5")->click();
        return pdf;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("HOME", dossier_.path().toUtf8());
    }

    // Columns stand under their month titles; every slot numbered 1 opens a column, lines go down
    // by a fortieth of the page; a slot hidden in the window keeps its place but is not shown.
    void disposition()
    {
        const std::vector<CaseSource> cases{
            {"1", "a", true}, {"2", "b", true}, {"1", "c", false}, {"2", "d", false}, {"1", "Pessah", true}};
        const FeuilleAnnee f = dispose_feuille(12000, 16000, "T", {"A", "B", "C"}, cases);
        QCOMPARE(f.titre.largeur, 12000.0);
        QCOMPARE(f.mois.size(), std::size_t(3));
        QCOMPARE(f.mois[0].gauche, -225.0 + 3000);
        QCOMPARE(f.mois[2].gauche, -225.0 + 9000);
        QCOMPARE(f.separateurs[1], f.mois[1].gauche);
        QCOMPARE(f.separateur_bas, 16000.0 - 1200);
        QCOMPARE(f.jours[0].gauche, f.mois[0].gauche);
        QCOMPARE(f.jours[0].haut, 1395.0);
        QCOMPARE(f.jours[1].haut, 1395.0 + 400);
        QCOMPARE(f.jours[2].gauche, f.mois[1].gauche);
        QCOMPARE(f.jours[2].haut, 1395.0);
        QVERIFY(!f.jours[3].visible);
        QCOMPARE(f.jours[4].gauche, f.mois[2].gauche);
        QCOMPARE(f.jours[4].texte, std::string(" 1 Pessah"));
    }

    // A common Hebrew year still prints Veadar, with nothing under it; feasts replace the date.
    void feuilleJuive()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetrePrincipale principal;
        principal.demarre();
        principal.findChild<QAction*>("MJui")->trigger();
        auto* f = principal.findChild<FenetreAnneeJuive*>();
        QVERIFY(f);
        const QStringList l = lignes_pdf(imprime(f, QStringLiteral("juif.pdf")));
        QCOMPARE(f->annee_imprimee().calendrier, CalendrierFeuille::juif);
        QVERIFY2(l.contains(QStringLiteral("Calendrier Juif: An 5783 = 2022 - 2023")), qPrintable(l.join('|')));
        const QString tout = l.join(QLatin1Char('\n'));
        QVERIFY(tout.contains(QStringLiteral("Veadar")));
        QVERIFY(tout.contains(QStringLiteral("15 Pessah")));
        QVERIFY(tout.contains(QStringLiteral("1 23/03/23"))); // 1 Nisan
        QCOMPARE(pages_pdf(dossier_.filePath(QStringLiteral("juif.pdf"))), 1);
        QCOMPARE(titre_pdf(dossier_.filePath(QStringLiteral("juif.pdf"))),
                 QStringLiteral("Orbilune — Calendrier Juif: An 5783 = 2022 - 2023"));

        // The sheet under the window's own layout: the Veadar column is empty.
        const ImpressionAnnee feuille(f->annee_imprimee(), 11906, 16838);
        const auto& jours = feuille.feuille().jours;
        QCOMPARE(jours.size(), std::size_t(389));
        for (int i = 180; i < 210; ++i)
            QVERIFY(!jours[static_cast<std::size_t>(i)].visible);
    }

    // The Islamic sheet of a common year has 29 lines under Dou-l Hidjja, of an abundant one 30.
    void feuilleMusulmane()
    {
        qputenv("ORBILUNE_MAINTENANT", "2023-08-01T10:00:00");
        FenetrePrincipale principal;
        principal.demarre();
        principal.findChild<QAction*>("MMusul")->trigger();
        auto* f = principal.findChild<FenetreAnneeMusulmane*>();
        QVERIFY(f);
        const QStringList l = lignes_pdf(imprime(f, QStringLiteral("arab.pdf")));
        QCOMPARE(f->annee_imprimee().calendrier, CalendrierFeuille::musulman);
        QVERIFY2(l.contains(QStringLiteral("Calendrier Musulman: An 1445 = 2023 - 2024")), qPrintable(l.join('|')));
        auto derniers = [&](int annee) {
            f->findChild<QLineEdit*>("Text1")->setText(QString::number(annee));
            f->findChild<QToolButton*>("Command2")->click(); // back one
            f->findChild<QToolButton*>("Command4")->click(); // and forward again
            const ImpressionAnnee feuille(f->annee_imprimee(), 11906, 16838);
            const auto& jours = feuille.feuille().jours;
            return std::count_if(jours.end() - 30, jours.end(), [](const BoiteFeuille& b) { return b.visible; });
        };
        QCOMPARE(derniers(1445), 30); // abundant
        QCOMPARE(derniers(1444), 29);
    }

    // A Hebrew year that cannot be formed: nothing is laid out or printed, and the caller is told.
    void sansSource()
    {
        const AnneeImprimee annee{CalendrierFeuille::juif, INT16_MAX};
        QVERIFY(ImpressionAnnee(annee, 11906, 16838).vide());
        const QString pdf = dossier_.filePath(QStringLiteral("vide.pdf"));
        qputenv("ORBILUNE_IMPRIMANTE", pdf.toUtf8());
        QVERIFY(!ImpressionAnnee::imprime_annee(annee));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestImpressionAnnee)
#include "test_impression_annee.moc"
