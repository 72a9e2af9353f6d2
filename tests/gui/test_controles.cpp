// Texts fitted to their box: wrapped, set smaller, or cut with "…" and a tooltip; windows kept
// on the screen.
#include "windows/controles.h"

#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

using namespace orbilune::fenetres;

class TestControles : public QObject {
    Q_OBJECT

private:
    static const QFont& police()
    {
        static const QFont f = orbilune::fenetres::police("Arial", 8);
        return f;
    }
    static int hauteur_lignes(int n) { return qCeil(n * QFontMetricsF(police()).lineSpacing()); }

private slots:
    void ajusteTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("lignes"); // lines the box holds
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QStringList>("attendu"); // lines shown; a last one ending "…" when cut
        QTest::addColumn<bool>("coupe");
        QTest::newRow("tient") << "Pâques (Catho)" << 200 << 2 << 0.0 << QStringList{"Pâques (Catho)"} << false;
        QTest::newRow("deux lignes") << " Lundi de Pentecôte (Catho)" << 90 << 2 << 0.0
                                     << QStringList{"Lundi de", "Pentecôte (Catho)"} << false;
        QTest::newRow("sauts de ligne gardés") << "(15)   Soleil   \r\n06:43 - 21:07" << 200 << 2 << 0.0
                                               << QStringList{"(15)   Soleil", "06:43 - 21:07"} << false;
        QTest::newRow("coupé") << "Pessah (Juif) +   Rameaux (Catho) +   Rameaux (Ortho)" << 100 << 2 << 0.0
                               << QStringList{"Pessah (Juif) +", "Rameaux (Catho) + Rameaux (Ortho)"} << true;
        QTest::newRow("plus petit") << "Année Embolismique (Embolismique Déficiente)" << 190 << 1 << 6.0
                                    << QStringList{"Année Embolismique (Embolismique Déficiente)"} << false;
    }

    void ajusteTexte()
    {
        QFETCH(QString, texte);
        QFETCH(int, largeur);
        QFETCH(int, lignes);
        QFETCH(double, minimum);
        QFETCH(QStringList, attendu);
        QFETCH(bool, coupe);
        const TexteAjuste t = ajuste_texte(texte, police(), largeur, hauteur_lignes(lignes), 0, minimum);
        QCOMPARE(t.coupe, coupe);
        QCOMPARE(t.lignes.size(), attendu.size());
        // Cut lines keep what fits of the text and end with "…"; the others are the text's own.
        for (qsizetype i = 0; i < attendu.size(); ++i) {
            if (coupe && i == attendu.size() - 1) {
                QVERIFY2(t.lignes[i].endsWith(QChar(0x2026)), qPrintable(t.lignes[i]));
                QVERIFY2(attendu[i].startsWith(t.lignes[i].chopped(1).trimmed()), qPrintable(t.lignes[i]));
            } else {
                QCOMPARE(t.lignes[i], attendu[i]);
            }
            QVERIFY(QFontMetricsF(t.police).horizontalAdvance(t.lignes[i]) <= largeur + 0.5);
        }
        QVERIFY(t.police.pointSizeF() >= (minimum > 0 ? minimum : police().pointSizeF()));
        QCOMPARE(t.police.pointSizeF() < police().pointSizeF(), QTest::currentDataTag() == QLatin1String("plus petit"));
    }

    // A label keeps its whole text, shows what fits, and gives the rest in its tooltip.
    void etiquetteCoupeeDonneSaBulle()
    {
        EtiquetteAjustee l(nullptr, 1);
        l.setFont(police());
        l.resize(60, hauteur_lignes(1));
        l.setText(QStringLiteral("( à Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson )"));
        QVERIFY(l.coupe());
        QCOMPARE(l.text(), QStringLiteral("( à Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson )"));
        QVERIFY(l.mise_en_page().lignes.constFirst().endsWith(QChar(0x2026)));
        QCOMPARE(l.bulle(), l.text());
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l, 30000));
        QHelpEvent survol(QEvent::ToolTip, QPoint(5, 5), l.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&l, &survol);
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), l.text(), 30000);
        QToolTip::hideText();

        // A label's own tooltip wins; a text that fits has none.
        l.setToolTip(QStringLiteral("Saint-Rémy"));
        QCOMPARE(l.bulle(), QStringLiteral("Saint-Rémy"));
        l.setToolTip(QString());
        l.setText(QStringLiteral("( à Paris )"));
        QVERIFY(!l.coupe());
        QVERIFY(l.bulle().isEmpty());
    }

    void ligneAjustee()
    {
        QLineEdit champ;
        champ.resize(200, 24);
        const QString longue =
            QStringLiteral("Dimanche 13 Avril =  Pessah (Juif) +   Rameaux (Catho) +   Rameaux (Ortho)");
        ecrit_ligne_ajustee(&champ, longue, police(), 6.5);
        // Too long even at 6.5 points: cut with "…" at its own size, and whole in the tooltip.
        QCOMPARE(champ.font().pointSizeF(), police().pointSizeF());
        QVERIFY(champ.text().endsWith(QChar(0x2026)));
        QCOMPARE(champ.toolTip(), longue);
        // Set smaller to show whole, or at its own size when it fits.
        champ.resize(QFontMetrics(police()).horizontalAdvance(longue) * 9 / 10, 24);
        ecrit_ligne_ajustee(&champ, longue, police(), 6.5);
        QCOMPARE(champ.text(), longue);
        QVERIFY(champ.font().pointSizeF() < police().pointSizeF());
        QVERIFY(champ.toolTip().isEmpty());
        champ.resize(champ.width() * 2, 24);
        ecrit_ligne_ajustee(&champ, longue, police(), 6.5);
        QCOMPARE(champ.font().pointSizeF(), police().pointSizeF());
    }

    void fenetreGardeeSurLEcran()
    {
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget petite;
        petite.resize(200, 100);
        centre_sur_ecran(&petite);
        QCOMPARE(petite.frameGeometry().center(), zone.center());
        centre_sur_ecran(&petite, zone.bottomRight());
        QVERIFY(zone.contains(petite.frameGeometry()));
        // Larger than the screen: its top left corner stays inside.
        QWidget grande;
        grande.resize(zone.size() + QSize(200, 200));
        centre_sur_ecran(&grande);
        QCOMPARE(grande.frameGeometry().topLeft(), zone.topLeft());
    }
};

QTEST_MAIN(TestControles)
#include "test_controles.moc"
