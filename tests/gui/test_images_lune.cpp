#include "windows/images_boutons.h"
#include "windows/images_lune.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtTest>

using namespace orbilune;

// The drawing is checked at its design size, 50 pixels a side.
constexpr int cote = 50;

static QImage lune(int index)
{
    return dessine_image_lune(index, cote);
}

// The pixels of a picture, whatever its device pixel ratio.
static QImage pixels(const QPixmap& p, QImage::Format format)
{
    QImage i = p.toImage().convertToFormat(format);
    i.setDevicePixelRatio(1);
    return i;
}

// Lit weight of a picture: the sum of its green levels, left and right of the middle.
struct Eclairage {
    double gauche = 0, droite = 0;
    double total() const { return gauche + droite; }
};

static Eclairage eclairage(int index)
{
    const QImage im = lune(index);
    Eclairage e;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            (x < im.width() / 2 ? e.gauche : e.droite) += qGreen(im.pixel(x, y));
    return e;
}

class TestImagesLune : public QObject {
    Q_OBJECT

private slots:
    void noiresEtSigneDeNouvelleLune()
    {
        // The pictures built into the program are the ones the drawing code makes at the size of
        // a day cell's picture, and at twice that size for screens at 200 %.
        for (int i = 0; i < nombre_images_lune; ++i)
            for (int ratio : {1, 2}) {
                const QPixmap p = image_lune(i, ratio);
                QCOMPARE(p.size(), QSize(ratio * taille_image_lune, ratio * taille_image_lune));
                QCOMPARE(p.devicePixelRatio(), qreal(ratio));
                QCOMPARE(pixels(p, QImage::Format_RGB32),
                         dessine_image_lune(i, ratio * taille_image_lune).convertToFormat(QImage::Format_RGB32));
            }
        QVERIFY(QResource(QStringLiteral(":/lunes/AL5-30")).isValid());
        for (int i : {0, 2, 29, 30, -1, 31})
            QCOMPARE(eclairage(i).total(), 0.0);
        // AL(1): a thin white circle, black inside and outside.
        const QImage signe = lune(1);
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
            const QImage im = lune(index);
            int n = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    n += qGreen(im.pixel(x, y)) > 40;
            return n;
        };
        QVERIFY(qAbs(eclaires(8) - eclaires(23)) <= eclaires(8) / 50);
        // A true sphere: the terminator of a crescent is curved, so its lit width on the
        // middle row exceeds the width near the poles (a pie slice would have them equal).
        const QImage c = lune(5);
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
        const QImage im = lune(16);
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

    void imagesDeLaFenetreFaitesALaConstruction()
    {
        // The toolbar's pictures, "Aujourd'hui", the printer and the icon: read from the resources
        // at the size shown and at twice that size, the same as the drawing.
        const std::pair<const char*, int> images[] = {
            {"Command5", 36}, {"Command4", 36}, {"Command7", 36}, {"Command6", 36}, {"Command10", 36},
            {"Command9", 36}, {"Command2", 36}, {"Command8", 36}, {"Image1", 32},   {"Imprim", 32},
            {"Icone", 16},    {"Icone", 32},    {"Icone", 36},
        };
        for (const auto& [nom, taille] : images)
            for (int ratio : {1, 2}) {
                const QString n = QLatin1String(nom);
                QVERIFY2(QResource(QStringLiteral(":/images/%1-%2").arg(n).arg(ratio * taille)).isValid(), nom);
                const QPixmap p = image_prete(n, taille, ratio);
                QCOMPARE(p.size(), QSize(ratio * taille, ratio * taille));
                QCOMPARE(p.devicePixelRatio(), qreal(ratio));
                QCOMPARE(pixels(p, QImage::Format_ARGB32_Premultiplied),
                         pixels(dessine_image(n, ratio * taille), QImage::Format_ARGB32_Premultiplied));
            }
        // The program's icon offers the sizes of title bars and of the Quit button.
        const QList<QSize> tailles = icone_orbilune().availableSizes();
        for (int t : {16, 32, 36, 64, 72})
            QVERIFY(tailles.contains(QSize(t, t)));
    }

    void planche()
    {
        // The 31 pictures side by side, to look at: ORBILUNE_PLANCHE_LUNES=/path/file.png.
        const QString chemin = qEnvironmentVariable("ORBILUNE_PLANCHE_LUNES");
        if (chemin.isEmpty())
            QSKIP("ORBILUNE_PLANCHE_LUNES n'est pas défini");
        QImage planche(nombre_images_lune * (cote + 4), 2 * cote + 40, QImage::Format_RGB32);
        planche.fill(QColor(40, 40, 40));
        QPainter p(&planche);
        for (int i = 0; i < nombre_images_lune; ++i) {
            const int x = i * (cote + 4) + 2;
            p.drawImage(x, 2, lune(i));
            // As in a day cell.
            p.drawPixmap(x + 10, cote + 8, image_lune(i));
            p.setPen(Qt::white);
            p.drawText(QRect(x, 2 * cote - 6, cote, 40), Qt::AlignCenter, QString::number(i));
        }
        p.end();
        QVERIFY(planche.save(chemin));
    }
};

QTEST_MAIN(TestImagesLune)
#include "test_images_lune.moc"
