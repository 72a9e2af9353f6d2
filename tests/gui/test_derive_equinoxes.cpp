#include "windows/derive_equinoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestFenetreDeriveEquinoxes : public QObject {
    Q_OBJECT

private:
    QStringList messages_;
    QTimer repondeur_;

    static QString titre(FenetreDeriveEquinoxes& f) { return f.findChild<QLabel*>("Label2")->text(); }
    static void clic(FenetreDeriveEquinoxes& f, const char* nom)
    {
        f.findChild<QToolButton*>(QLatin1String(nom))->click();
    }

    static bool est_noir(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

private slots:
    void initTestCase()
    {
        // Every message box is answered at once, and its text kept.
        repondeur_.setInterval(0);
        connect(&repondeur_, &QTimer::timeout, this, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_ << m->text();
                m->accept();
            }
        });
        repondeur_.start();
    }

    void init() { messages_.clear(); }

    void chargement()
    {
        FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
        QCOMPARE(f.windowTitle(), QStringLiteral("Dérive des équinoxes de printemps"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        QCOMPARE(f.findChild<QLineEdit*>("zoom")->text(), QStringLiteral("500"));
        QCOMPARE(f.findChild<QLabel*>("Label1(0)")->text(), QStringLiteral("Mois de Mars"));
        QCOMPARE(f.findChild<QLabel*>("Label1(24)")->text(), QStringLiteral("24"));
        QVERIFY(!f.findChild<QLabel*>("Label1(8)"));
        QVERIFY(f.findChild<QToolButton*>("Command2")->isEnabled());
        // The curve starts at 23 March: y = 8670 − (400 × 23 − 2000) = 1470 twips, at x = 1000.
        const QImage im = f.image().toImage();
        QVERIFY(est_noir(im.pixelColor(67, 98)));
        QVERIFY(messages_.isEmpty());
    }

    void pagesEtLimiteJulienne()
    {
        FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
        for (int i = 0; i < 3; ++i)
            clic(f, "Command2");
        QCOMPARE(titre(f), QStringLiteral("De 1456 à 1956"));
        for (int i = 0; i < 4; ++i)
            clic(f, "Command3");
        QCOMPARE(titre(f), QStringLiteral("De -544 à -44"));
        QVERIFY(messages_.isEmpty());
        clic(f, "Command3");
        QCOMPARE(messages_, QStringList{QStringLiteral("Le calendrier Julien commence en -44 avant JC...")});
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        QVERIFY(f.findChild<QToolButton*>("Command3")->isEnabled());
    }

    // After a page click the focus stays on the arrow, ready for the next page, and the span
    // box keeps its text unselected.
    void focusSurLesFleches()
    {
        FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 30000));
        auto* zoom = f.findChild<QLineEdit*>("zoom");
        for (const char* nom : {"Command2", "Command3", "Command2"}) {
            auto* fleche = f.findChild<QToolButton*>(QLatin1String(nom));
            QTest::mouseClick(fleche, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), fleche);
            QVERIFY(!zoom->hasSelectedText());
        }
        // "ans" stands clear of the span box.
        const auto* ans = f.findChild<QLabel*>("Label3(1)");
        QVERIFY(ans->x() + ans->indent() >= zoom->geometry().right() + 1 + 3);
    }

    // Lines are one pixel wide, in their pure colour; the curve stays in the grid even where
    // the equinox falls after 24 March (De -544 à -44), off the century labels.
    void traitsNetsEtCourbeDansLaGrille()
    {
        FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
        const QImage im = f.image().toImage();
        // Across a row in the middle of the chart: each blue century line is a single pure pixel.
        const int y = 300;
        for (int x = 1; x < im.width() - 1; ++x) {
            const QColor c = im.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 200)
                QCOMPARE(c, QColor(0, 0, 255));
            if (c == QColor(0, 0, 255))
                QVERIFY(im.pixelColor(x - 1, y) != c && im.pixelColor(x + 1, y) != c);
        }
        // The dotted line of 12 March (far below the curve) is red or white, nothing between.
        const int y12 = qFloor((8670 - (400 * 12 - 2000)) / 15.0);
        for (int x = 40; x < im.width() - 1; ++x) {
            const QColor c = im.pixelColor(x, y12);
            QVERIFY(c == QColor(255, 0, 0) || c == QColor(Qt::white) || c.blue() == 255);
        }

        clic(f, "Command3");
        QCOMPARE(titre(f), QStringLiteral("De -544 à -44"));
        const QImage avant = f.image().toImage();
        // Between the century labels and the top of the grid (half a day above 24 March) no black.
        const int haut_grille = qFloor((8670 - (400 * 24.5 - 2000)) / 15.0);
        for (int yy = 30; yy < haut_grille; ++yy)
            for (int x = 34; x < avant.width() - 1; ++x)
                QVERIFY2(!est_noir(avant.pixelColor(x, yy)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(yy)));
    }

    void dureeDeLaPage()
    {
        FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
        auto* zoom = f.findChild<QLineEdit*>("zoom");

        // Refused spans: the box returns to its last valid value.
        for (const char* refus : {"0", "-20", "cent", ""}) {
            zoom->setText(QLatin1String(refus));
            emit zoom->editingFinished();
            QCOMPARE(zoom->text(), QStringLiteral("500"));
        }

        // A new span waits for the next page; Enter in the box applies it and turns no page.
        zoom->selectAll();
        QTest::keyClicks(zoom, "1000");
        QTest::keyClick(zoom, Qt::Key_Return);
        QCOMPARE(zoom->text(), QStringLiteral("1000"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        clic(f, "Command2");
        QCOMPARE(titre(f), QStringLiteral("De 956 à 1956"));

        // Too long to draw even from 45 BC: one message, and 500 years again.
        zoom->setText(QStringLiteral("20000"));
        clic(f, "Command2");
        QCOMPARE(
            messages_,
            QStringList{QStringLiteral("Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !")});
        QCOMPARE(zoom->text(), QStringLiteral("500"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
    }
};

QTEST_MAIN(TestFenetreDeriveEquinoxes)
#include "test_derive_equinoxes.moc"
