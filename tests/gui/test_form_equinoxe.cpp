/*
 * Tests the spring-equinox drift window: its first page, moving a page forward with Command2 and
 * back with Command3, and the span in years typed into the zoom box. A zero-interval timer,
 * started once in initTestCase and kept for the whole run, accepts any modal message box and keeps
 * its text in messages_. init clears that list before each test, so a test compares exactly the
 * messages its own steps caused. Each test builds its own FormEquinoxe with an empty icon and
 * pixmap.
 */
#include "windows/form_equinoxe.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace orbilune;

class TestFormEquinoxe : public QObject {
    Q_OBJECT

private:
    QStringList messages_;
    QTimer repondeur_;

    static QString titre(FormEquinoxe& f) { return f.findChild<QLabel*>("Label2")->text(); }
    static void clic(FormEquinoxe& f, const char* nom) { f.findChild<QToolButton*>(QLatin1String(nom))->click(); }

    // Below 90 in every channel, so antialiased dark pixels on the curve still count as black.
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
        FormEquinoxe f{QIcon(), QPixmap()};
        QCOMPARE(f.windowTitle(), QStringLiteral("Dérive des équinoxes de printemps"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        QCOMPARE(f.findChild<QLineEdit*>("zoom")->text(), QStringLiteral("500"));
        QCOMPARE(f.findChild<QLabel*>("Label1(0)")->text(), QStringLiteral("Mois de Mars"));
        QCOMPARE(f.findChild<QLabel*>("Label1(24)")->text(), QStringLiteral("24"));
        QVERIFY(!f.findChild<QLabel*>("Label1(8)"));
        QVERIFY(f.findChild<QToolButton*>("Command2")->isEnabled());
        // The curve starts at 23 March: y = 8670 − (400 × 23 − 2000) = 1470 twips, at x = 1000.
        const QImage im = f.image().toImage();
        // 1470 twips at 15 twips per pixel is row 98, and 1000 twips is about column 67.
        QVERIFY(est_noir(im.pixelColor(67, 98)));
        QVERIFY(messages_.isEmpty());
    }

    void pagesEtLimiteJulienne()
    {
        FormEquinoxe f{QIcon(), QPixmap()};
        // Three pages of 500 years: -44 + 1500 = 1456.
        for (int i = 0; i < 3; ++i)
            clic(f, "Command2");
        QCOMPARE(titre(f), QStringLiteral("De 1456 à 1956"));
        // Four pages back, from 1456 to -544, pass with no message.
        for (int i = 0; i < 4; ++i)
            clic(f, "Command3");
        QCOMPARE(titre(f), QStringLiteral("De -544 à -44"));
        QVERIFY(messages_.isEmpty());
        // One more page back gives the message and returns to the first page, from -44 to 456.
        clic(f, "Command3");
        QCOMPARE(messages_, QStringList{QStringLiteral("Le calendrier Julien commence en -44 avant JC...")});
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        QVERIFY(f.findChild<QToolButton*>("Command3")->isEnabled());
    }

    void dureeDeLaPage()
    {
        FormEquinoxe f{QIcon(), QPixmap()};
        auto* zoom = f.findChild<QLineEdit*>("zoom");

        // Refused spans: the box returns to its last valid value.
        for (const char* refus : {"0", "-20", "cent", ""}) {
            zoom->setText(QLatin1String(refus));
            emit zoom->editingFinished();
            QCOMPARE(zoom->text(), QStringLiteral("500"));
        }

        // A new span waits for the next page.
        zoom->setText(QStringLiteral("1000"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
        clic(f, "Command2");
        // The new span starts at the next page: -44 + 1000 = 956, ending at 1956.
        QCOMPARE(titre(f), QStringLiteral("De 956 à 1956"));

        // Too long to draw even from 45 BC: one message, and 500 years again.
        zoom->setText(QStringLiteral("20000"));
        // The message comes on the page step itself, and the zoom box and the title go back to 500
        // years from -44.
        clic(f, "Command2");
        QCOMPARE(messages_, QStringList{QStringLiteral("Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !")});
        QCOMPARE(zoom->text(), QStringLiteral("500"));
        QCOMPARE(titre(f), QStringLiteral("De -44 à 456"));
    }
};

QTEST_MAIN(TestFormEquinoxe)
#include "test_form_equinoxe.moc"
