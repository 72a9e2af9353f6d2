#include "windows/form_festara_lunes.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace orbilune;

// Lit weight of a picture: the sum of its green levels, left and right of the middle.
struct Eclairage {
    double gauche = 0, droite = 0;
    double total() const { return gauche + droite; }
};

static Eclairage eclairage(int index)
{
    const QImage im = image_lune(index).toImage();
    Eclairage e;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            (x < im.width() / 2 ? e.gauche : e.droite) += qGreen(im.pixel(x, y));
    return e;
}

class TestFormFestaraLunes : public QObject {
    Q_OBJECT

private slots:
    void noiresEtSigneDeNouvelleLune()
    {
        for (int i = 0; i < nombre_images_lune; ++i) {
            QCOMPARE(image_lune(i).size(), QSize(taille_image_lune, taille_image_lune));
            // The pictures built into the program are the ones the drawing code makes.
            QCOMPARE(image_lune(i).toImage().convertToFormat(QImage::Format_RGB32),
                     dessine_image_lune(i).convertToFormat(QImage::Format_RGB32));
        }
        for (int i : {0, 2, 29, 30, -1, 31})
            QCOMPARE(eclairage(i).total(), 0.0);
        // AL(1): a thin white circle, black inside and outside.
        const QImage signe = image_lune(1).toImage();
        QCOMPARE(signe.pixel(25, 25), qRgb(0, 0, 0));
        QCOMPARE(signe.pixel(1, 1), qRgb(0, 0, 0));
        auto trait = [&](int x0, int y0) { // brightest pixel near a point of the circle
            int m = 0;
            for (int y = y0 - 1; y <= y0 + 1; ++y)
                for (int x = x0 - 1; x <= x0 + 1; ++x)
                    m = qMax(m, qGreen(signe.pixel(x, y)));
            return m;
        };
        QVERIFY(trait(25, 4) > 150);
        QVERIFY(trait(46, 25) > 150);
        QVERIFY(trait(14, 14) < 30);
    }

    void croissantsQuartiersEtPleineLune()
    {
        // Waxing: lit on the right, growing to the full Moon of 15 to 17.
        for (int i = 3; i <= 14; ++i) {
            QVERIFY2(eclairage(i).droite > eclairage(i).gauche, qPrintable(QString::number(i)));
            QVERIFY2(eclairage(i + 1).total() > eclairage(i).total(), qPrintable(QString::number(i)));
        }
        QCOMPARE(eclairage(15).total(), eclairage(16).total());
        QCOMPARE(eclairage(17).total(), eclairage(16).total());
        // Waning: dark on the right, thinning to the last crescent.
        for (int i = 18; i <= 28; ++i) {
            QVERIFY2(eclairage(i).gauche > eclairage(i).droite, qPrintable(QString::number(i)));
            QVERIFY2(eclairage(i).total() < eclairage(i - 1).total(), qPrintable(QString::number(i)));
        }
        // The quarters are half Moons, mirror images of each other.
        QVERIFY(eclairage(8).gauche < 0.02 * eclairage(8).droite);
        QVERIFY(eclairage(23).droite < 0.02 * eclairage(23).gauche);
        auto eclaires = [](int index) {
            const QImage im = image_lune(index).toImage();
            int n = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    n += qGreen(im.pixel(x, y)) > 40;
            return n;
        };
        QVERIFY(qAbs(eclaires(8) - eclaires(23)) <= eclaires(8) / 50);
        // A true sphere: the terminator of a crescent is curved, so its lit width on the
        // middle row exceeds the width near the poles (a pie slice would have them equal).
        const QImage c = image_lune(5).toImage();
        auto largeur = [&](int y) {
            int n = 0;
            for (int x = 0; x < c.width(); ++x)
                n += qGreen(c.pixel(x, y)) > 60;
            return n;
        };
        QVERIFY(largeur(25) > largeur(10));
        QVERIFY(largeur(25) > largeur(40));
    }

    void teinteDouce()
    {
        // The full Moon is grey with shading, not flat white.
        const QImage im = image_lune(16).toImage();
        int plus_clair = 0, plus_sombre = 255;
        for (int y = 15; y < 35; ++y)
            for (int x = 15; x < 35; ++x) {
                plus_clair = qMax(plus_clair, qGreen(im.pixel(x, y)));
                plus_sombre = qMin(plus_sombre, qGreen(im.pixel(x, y)));
            }
        QVERIFY(plus_clair < 240);
        QVERIFY(plus_sombre < plus_clair - 20);
        QVERIFY(plus_sombre > 100);
    }

    void planche()
    {
        // The 31 pictures side by side, to look at: ORBILUNE_PLANCHE_LUNES=/path/file.png.
        const QString chemin = qEnvironmentVariable("ORBILUNE_PLANCHE_LUNES");
        if (chemin.isEmpty())
            QSKIP("ORBILUNE_PLANCHE_LUNES n'est pas défini");
        QImage planche(nombre_images_lune * (taille_image_lune + 4), 2 * taille_image_lune + 40, QImage::Format_RGB32);
        planche.fill(QColor(40, 40, 40));
        QPainter p(&planche);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < nombre_images_lune; ++i) {
            const int x = i * (taille_image_lune + 4) + 2;
            p.drawPixmap(x, 2, image_lune(i));
            // At 30 pixels, as in a day cell.
            p.drawPixmap(QRect(x + 10, taille_image_lune + 8, 30, 30), image_lune(i));
            p.setPen(Qt::white);
            p.drawText(QRect(x, 2 * taille_image_lune - 6, taille_image_lune, 40), Qt::AlignCenter, QString::number(i));
        }
        p.end();
        QVERIFY(planche.save(chemin));
    }
};

QTEST_MAIN(TestFormFestaraLunes)
#include "test_form_festara_lunes.moc"
