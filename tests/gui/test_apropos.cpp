/*
 * Checks the About box. Opened from the main window, it hides that window and shows the build
 * version, its texts and the licence. Its three links are opened through the desktop without
 * closing the box. Any other click, Escape or a click on the picture closes it and shows its owner
 * again. Link openings are recorded in the file named by ORBILUNE_JOURNAL_OUVERTURE, and init
 * deletes that file before every test, so each test reads only its own openings.
 */
#include "windows/fenetre_principale.h"
#include "windows/apropos.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbilune;

class TestApropos : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dossier_;
    QString journal_;

    QStringList ouvertures() const
    {
        QFile f(journal_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Reads one opening per line; a missing file, as right after init, gives an empty list.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static Apropos* boite()
    {
        // Searches the top-level windows, because the box is shown as a window of its own; only a
        // visible one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<Apropos*>(w); a && a->isVisible())
                return a;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier_.isValid());
        qputenv("XDG_CONFIG_HOME", dossier_.path().toUtf8());
        qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
        journal_ = dossier_.filePath(QStringLiteral("ouvertures.txt"));
        qputenv("ORBILUNE_JOURNAL_OUVERTURE", journal_.toUtf8());
    }

    void init() { QFile::remove(journal_); }

    void cacheEtRameneLaFenetrePrincipale()
    {
        FenetrePrincipale f;
        f.demarre();
        // Asking for Ouverture::apropos opens the box and hides the main window while the box is
        // up.
        f.ouvre(Ouverture::apropos);
        QPointer<Apropos> a = boite();
        QVERIFY(a);
        QVERIFY(!f.isVisible());
        // There is no close button, so the box is left only by clicks or Escape.
        QVERIFY(!(a->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(a->windowTitle(), QStringLiteral("À propos d'Orbilune"));
        QCOMPARE(a->findChild<QLabel*>("Label1")->text(), QStringLiteral("Orbilune"));
        // ORBILUNE_VERSION is joined to the literal at compile time, so the label must carry the
        // build's own version.
        QCOMPARE(a->findChild<QLabel*>("Label6(0)")->text(), QStringLiteral("Version " ORBILUNE_VERSION));
        QCOMPARE(a->findChild<QLabel*>("Label2(1)")->text(),
                 QStringLiteral("Deux auteurs que tout séparait, sauf l'Internet."));
        QCOMPARE(a->findChild<QLabel*>("Label6(1)")->text(), QStringLiteral("orbilune.example"));
        QCOMPARE(a->findChild<QLabel*>("Label6(1)")->toolTip(), QStringLiteral("Le site d'Orbilune."));
        QCOMPARE(a->palette().color(QPalette::Window), QColor(0, 0, 64));
        // The build's version and the licence, beside the form's texts.
        const QString licence = a->findChild<QLabel*>("Licence")->text();
        QVERIFY2(licence.contains(QStringLiteral("GNU GPL")), qPrintable(licence));

        // The links ask the desktop to open them and leave the box open.
        QTest::mouseClick(a->findChild<QLabel*>("Label3"), Qt::LeftButton);
        QTest::mouseClick(a->findChild<QLabel*>("Label4"), Qt::LeftButton);
        QTest::mouseClick(a->findChild<QLabel*>("Label6(1)"), Qt::LeftButton);
        // The log holds each link once, in the order of the clicks.
        QCOMPARE(ouvertures(),
                 (QStringList{"mailto:claire.lunel@orbilune.example", "mailto:julien.gregoire@orbilune.example",
                              "https://orbilune.example/"}));
        QVERIFY(a->isVisible());

        // Any other click closes it and shows the main window again.
        QTest::mouseClick(a->findChild<QLabel*>("Label2(0)"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(a.isNull(), 30000);
        QVERIFY(f.isVisible());
    }

    void echapEtImageFerment()
    {
        // A plain hidden QWidget is enough as parent: closing the box must show it again.
        QWidget principal;
        for (const char* moyen : {"Escape", "Image1"}) {
            principal.hide();
            QPointer<Apropos> a = new Apropos(&principal);
            a->show();
            QVERIFY(QTest::qWaitForWindowExposed(a, 30000));
            if (QByteArray(moyen) == "Escape")
                QTest::keyClick(a, Qt::Key_Escape);
            else
                QTest::mouseClick(a->findChild<QLabel*>("Image1"), Qt::LeftButton);
            QTRY_VERIFY2_WITH_TIMEOUT(a.isNull(), moyen, 30000);
            QVERIFY(principal.isVisible());
        }
        // Neither way of closing opens a link.
        QVERIFY(ouvertures().isEmpty());
    }
};

QTEST_MAIN(TestApropos)
#include "test_apropos.moc"
