// The main window's printouts (the year's feasts, the Pataphysical year) and the PDF offered
// when the system has no printer.
#include "windows/fenetre_principale.h"
#include "pdf_texte.h"
#include "platform/imprimante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbilune;

// Each slot prints through the real main window and reads the resulting PDF back with lignes_pdf
// and titre_pdf. ORBILUNE_MAINTENANT is set before each window is built, so the year the checks
// expect is the one on display.
class TestImpression : public QObject {
    Q_OBJECT

private:
    // Holds the PDFs and stands in for HOME and XDG_CONFIG_HOME. It lives as long as the test
    // object, so each slot can still read its file after printing.
    QTemporaryDir dossier_;

    // ORBILUNE_IMPRIMANTE names the PDF to write to only while ouvre runs. The returned path is
    // not checked here; the reading done by each caller shows whether a file was written.
    QString imprime(FenetrePrincipale& f, Ouverture commande, const QString& nom)
    {
        const QString pdf = dossier_.filePath(nom);
        qputenv("ORBILUNE_IMPRIMANTE", pdf.toUtf8());
        f.ouvre(commande);
        // Unset at once, so that no later window, and above all the no-printer test, meets a
        // leftover value.
        qunsetenv("ORBILUNE_IMPRIMANTE");
        return pdf;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        // The settings that windows read or write go to the temporary folder instead of the user's
        // own folders.
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("HOME", dossier_.path().toUtf8());
        // Any inherited value is removed, so only imprime decides where printing goes.
        qunsetenv("ORBILUNE_IMPRIMANTE");
    }

    void fetesDeLAnnee()
    {
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        FenetrePrincipale f;
        f.demarre();
        const QString pdf = imprime(f, Ouverture::imprime_fetes, QStringLiteral("fetes-2025.pdf"));
        // One string per text line of the PDF: l[0] is the heading and the rest should match
        // List3.
        const QStringList l = lignes_pdf(pdf);
        QVERIFY(!l.isEmpty());
        QCOMPARE(l.first(), QStringLiteral("Fêtes de l'année 2025"));
        QCOMPARE(titre_pdf(pdf), QStringLiteral("Orbilune — Fêtes de l'année 2025"));
        // Then the lines of List3 as shown, in order (the PDF's text keeps single spaces).
        auto* list3 = f.findChild<QListWidget*>("List3");
        QStringList attendu;
        // simplified collapses runs of spaces and trims the ends, so "Vendredi 18 Avril =
        // Vendredi saint " becomes "Vendredi 18 Avril = Vendredi saint", which is how the PDF's
        // text reads.
        for (int i = 0; i < list3->count(); ++i)
            attendu << list3->item(i)->text().simplified();
        QStringList lu;
        // The loop starts at 1 to skip the heading.
        for (int i = 1; i < l.size(); ++i)
            lu << l[i].simplified();
        QCOMPARE(lu, attendu);
        // With the default families, the list of 2025 opens on 1 January, a Wednesday.
        QVERIFY(attendu.first().startsWith(QStringLiteral("Mercredi 1 Janvier")));
    }

    void longueListeSurPlusieursPages()
    {
        // A list longer than a page (every family ticked) runs on at the top of the next page;
        // nothing is lost.
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        FenetrePrincipale f;
        f.demarre();
        // Ticking all five families makes the list long enough to run over more than one page.
        for (const char* nom : {"CheckJF", "CheckCatho", "CheckOrtho", "CheckJuif", "CheckIslam"})
            f.findChild<QCheckBox*>(QLatin1String(nom))->setChecked(true);
        auto* list3 = f.findChild<QListWidget*>("List3");
        const QString pdf = imprime(f, Ouverture::imprime_fetes, QStringLiteral("fetes-longues.pdf"));
        const QStringList l = lignes_pdf(pdf);
        // Heading plus every list row: no row may be dropped at a page break.
        QCOMPARE(l.size(), 1 + list3->count());
        QCOMPARE(l.last(), list3->item(list3->count() - 1)->text().simplified());
        // Every line after the title starts at one fifth of the page, on every page.
        const auto marges = marges_lignes_pdf(pdf);
        // At least two pages are required, so the margin check covers text after a page break; the
        // reference is the second start position on the first page.
        QVERIFY(marges.size() >= 2);
        const double cinquieme = marges[0][1];
        for (const auto& page : marges)
            for (double x : page)
                QVERIFY(qAbs(x - cinquieme) < 1.0);
    }

    void anneeSansFetes()
    {
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        FenetrePrincipale f;
        f.demarre();
        // Combo1's index is the year, so this shows year 20, which gives no feast rows: the PDF
        // holds only the heading.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(20);
        const QString pdf = imprime(f, Ouverture::imprime_fetes, QStringLiteral("fetes-20.pdf"));
        QCOMPARE(lignes_pdf(pdf), QStringList{QStringLiteral("Fêtes de l'année 20")});
    }

    void anneePataphysiqueDeLaFenetrePrincipale()
    {
        // The year on display, not today's, chooses the 8 September the printout begins with.
        qputenv("ORBILUNE_MAINTENANT", "2001-03-10T10:00:00");
        FenetrePrincipale f;
        f.demarre();
        // The clock says 2001 but the window shows 2000, and the title "1999-2000" proves that the
        // displayed year sets the start.
        f.findChild<QComboBox*>("Combo1")->setCurrentIndex(2000);
        const QString pdf = imprime(f, Ouverture::imprime_pataphysique, QStringLiteral("pata-2000.pdf"));
        QCOMPARE(titre_pdf(pdf), QStringLiteral("Orbilune — Calendrier 'pataphysique 1999-2000"));
        const QStringList l = lignes_pdf(pdf);
        // 8 September 1999 to 8 September 2000 spans 366 days, since 2000 is a leap year, and both
        // end days are printed: 367 rows after the heading.
        QCOMPARE(l.size(), 1 + 367);
        QCOMPARE(l[0], QStringLiteral("Calendrier 'pataphysique"));
        QVERIFY2(l[1].startsWith(QStringLiteral("Di 1 Absolu 127 = 08/09/1999")), qPrintable(l[1]));
        QVERIFY2(l[367].startsWith(QStringLiteral("Di 1 Absolu 128 = 08/09/2000")), qPrintable(l[367]));
        // The days outside the week: 23 February 2000 (leap year) and 13 July 2000.
        QVERIFY(l.contains(QStringLiteral("Hu 29 Gueules 127 = 23/02/2000 : hunyadi ou hunyadi gras selon que l'an "
                                          "est ou non bissextile- Mouvement Perpétuel (Vacuation).")));
        QVERIFY(l.contains(QStringLiteral("Hu 29 Gidouille 127 = 13/07/2000 : hunyadi gras - Nom d'Ubu (Fête "
                                          "Suprême Seconde).")));
    }

    void sansImprimanteUnPdfEstPropose()
    {
        // The PDF chooser path is taken only when the system has no default printer, so the slot
        // is skipped otherwise.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("Une imprimante est installée sur cette machine.");
        const QString pdf = dossier_.filePath(QStringLiteral("choisi"));
        QString titre, propose;
        // The chooser is replaced by a lambda that records the title and the proposed path and
        // returns a path without an extension; the read below adds ".pdf", so the printer appends
        // it.
        plateforme::remplace_choix_pdf([&](const QString& t, const QString& p) {
            titre = t;
            propose = p;
            return pdf;
        });
        {
            // The inner block destroys the printer before the PDF is read; the read relies on the
            // document being complete by then.
            plateforme::Imprimante i(QStringLiteral("Essai"));
            QVERIFY(i.disponible());
            i.imprime_liste(QStringLiteral("Titre"), 16, {QStringLiteral("une ligne")}, 8, 0.2);
        }
        QCOMPARE(titre, QStringLiteral("Aucune imprimante : enregistrer le document en PDF"));
        QVERIFY2(propose.endsWith(QStringLiteral("/Essai.pdf")), qPrintable(propose));
        QCOMPARE(lignes_pdf(pdf + QStringLiteral(".pdf")), (QStringList{"Titre", "une ligne"}));

        // Declining the PDF prints nothing and asks no more.
        int demandes = 0;
        // An empty return means the PDF was declined; demandes counts how many times the chooser
        // is asked.
        plateforme::remplace_choix_pdf([&](const QString&, const QString&) {
            ++demandes;
            return QString();
        });
        {
            plateforme::Imprimante i(QStringLiteral("Essai"));
            i.imprime_ligne(QStringLiteral("rien"));
            // Once the PDF is declined, the printer reports itself unavailable, and the later
            // lines and fin_document ask nothing more, so demandes stays at 1.
            QVERIFY(!i.disponible());
            i.imprime_ligne(QStringLiteral("toujours rien"));
            i.fin_document();
        }
        QCOMPARE(demandes, 1);
        // No file beginning with "Essai" may appear in the folder after the refusal.
        QCOMPARE(QDir(dossier_.path()).entryList({QStringLiteral("Essai*")}), QStringList());
    }
};

// QTEST_MAIN creates the application and runs initTestCase before the other slots, in the order
// they are declared.
QTEST_MAIN(TestImpression)
#include "test_impression.moc"
