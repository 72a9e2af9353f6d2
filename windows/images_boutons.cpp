/*
 * Draws the main window's pictures with QPainter, each as a function on a 48-unit canvas picked by
 * its control name, and moves them in and out of raw pixel files. dessine_image scales one drawing
 * to any size, and image_prete first looks for a ready square resource of that size, drawing only
 * when none fits. ecrit_image_brute and lit_image_brute share one layout, a square of 4 bytes per
 * pixel with no row padding, so that what the build tools write can be read back as it stands.
 */
#include "windows/images_boutons.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>
#include <QtMath>

namespace orbilune {

namespace {

// Every picture is drawn on a 48 × 48 canvas and scaled.
constexpr double T = 48.0;

// The page is a white rounded rectangle with a coloured header over its top 28 %, and two binding
// rings set 28 % of the width in from each side.
void page_calendrier(QPainter& p, const QRectF& r, const QColor& entete)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    QRectF haut(r.left(), r.top(), r.width(), r.height() * 0.28);
    QPainterPath chemin;
    chemin.addRoundedRect(haut, 3, 3);
    p.fillPath(chemin, entete);
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    // The rings start 3 units above the page's top edge, so they stick out of it like the rings of
    // a wall calendar.
    p.drawLine(QPointF(r.left() + r.width() * 0.28, r.top() - 3), QPointF(r.left() + r.width() * 0.28, r.top() + 4));
    p.drawLine(QPointF(r.right() - r.width() * 0.28, r.top() - 3), QPointF(r.right() - r.width() * 0.28, r.top() + 4));
}

// The crescent is the disc minus a slightly smaller disc shifted right by 0.55 of the radius and
// up by 0.25, which leaves a lit rim opening to the right.
void croissant(QPainter& p, const QPointF& c, double rayon, const QColor& couleur)
{
    QPainterPath lune;
    lune.addEllipse(c, rayon, rayon);
    QPainterPath ombre;
    ombre.addEllipse(c + QPointF(rayon * 0.55, -rayon * 0.25), rayon * 0.95, rayon * 0.95);
    p.fillPath(lune.subtracted(ombre), couleur);
}

// Places 2 × branches points, starting at the top (angle −π/2) and stepping π / branches,
// alternating outer radius r and inner radius r × creux; with 5 branches the step is 36°.
void etoile(QPainter& p, const QPointF& c, double r, int branches, const QColor& couleur, double creux = 0.45)
{
    QPolygonF poly;
    for (int i = 0; i < branches * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / branches;
        const double rr = i % 2 ? r * creux : r;
        poly << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawPolygon(poly);
}

// Orthodox feasts: the three-bar cross on a blue dome.
void croix_orthodoxe(QPainter& p)
{
    QLinearGradient g(0, 0, 0, T);
    g.setColorAt(0, QColor(40, 90, 180));
    g.setColorAt(1, QColor(20, 40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(4, 4, 40, 40));
    const QColor or_(250, 205, 60);
    p.setBrush(or_);
    p.drawRect(QRectF(22, 8, 4, 32));
    p.drawRect(QRectF(18, 12, 12, 3));
    p.drawRect(QRectF(13, 18, 22, 4));
    // save and restore keep the rotation to this one slanted bar, so nothing painted afterwards is
    // turned.
    p.save();
    p.translate(24, 31);
    p.rotate(-20);
    p.drawRect(QRectF(-8, -1.5, 16, 3));
    p.restore();
}

// Correspondences: two pages and two arrows.
void deux_pages(QPainter& p)
{
    page_calendrier(p, QRectF(4, 8, 22, 24), QColor(200, 60, 50));
    page_calendrier(p, QRectF(22, 18, 22, 24), QColor(50, 110, 200));
    p.setPen(QPen(QColor(30, 130, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 40), QPointF(18, 40));
    p.drawLine(QPointF(18, 40), QPointF(15, 37));
    p.drawLine(QPointF(38, 10), QPointF(30, 10));
    p.drawLine(QPointF(30, 10), QPointF(33, 13));
}

// Hebrew calendar: six-pointed star.
void etoile_de_david(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 160), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c(24, 25);
    for (int k = 0; k < 2; ++k) {
        QPolygonF tri;
        for (int i = 0; i < 3; ++i) {
            // The second triangle is the first turned by π, which points it down; both share
            // radius 18 around (24, 25).
            const double a = -M_PI / 2 + k * M_PI + i * 2 * M_PI / 3;
            tri << c + QPointF(18 * std::cos(a), 18 * std::sin(a));
        }
        p.drawPolygon(tri);
    }
}

// Muslim calendar: crescent and star.
void croissant_et_etoile(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 110, 70));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    croissant(p, QPointF(21, 24), 15, QColor(255, 255, 255));
    etoile(p, QPointF(33, 20), 6.5, 5, QColor(255, 255, 255), 0.42);
}

// Pataphysics: the great gidouille, a spiral.
void gidouille(QPainter& p)
{
    p.setBrush(QColor(255, 236, 170));
    p.setPen(QPen(QColor(120, 70, 10), 1.5));
    p.drawEllipse(QRectF(4, 4, 40, 40));
    QPainterPath spirale;
    const QPointF c(24, 24);
    spirale.moveTo(c);
    // An Archimedean spiral r = 0.7 × a for a from 0.1 to 24 radians, about 3.8 turns, ending at
    // radius 16.8, inside the disc of radius 20.
    for (int i = 1; i <= 240; ++i) {
        const double a = i * 0.1;
        const double r = 0.7 * a;
        spirale.lineTo(c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    p.setPen(QPen(QColor(110, 40, 10), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spirale);
}

// Sunrise and sunset: the Sun on the horizon.
void soleil_horizon(QPainter& p)
{
    QLinearGradient ciel(0, 0, 0, 30);
    ciel.setColorAt(0, QColor(70, 120, 210));
    ciel.setColorAt(1, QColor(250, 180, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(ciel);
    p.drawRoundedRect(QRectF(2, 4, 44, 40), 5, 5);
    p.setBrush(QColor(255, 200, 30));
    p.drawEllipse(QPointF(24, 32), 11, 11);
    p.setPen(QPen(QColor(255, 220, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Seven rays from angle π to 2π, which lie above the Sun's centre because y grows downwards;
    // each runs from radius 14 to 19.
    for (int i = 0; i <= 6; ++i) {
        const double a = M_PI + i * M_PI / 6;
        p.drawLine(QPointF(24, 32) + QPointF(14 * std::cos(a), 14 * std::sin(a)),
                   QPointF(24, 32) + QPointF(19 * std::cos(a), 19 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 50));
    // The ground is painted last, so it hides the lower half of the Sun and the sky below the
    // horizon.
    p.drawRect(QRectF(2, 32, 44, 12));
}

// Saints: a figure with a golden halo.
void saint(QPainter& p)
{
    p.setPen(QPen(QColor(230, 170, 20), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(15, 3, 18, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(17, 9, 14, 14));
    p.setBrush(QColor(110, 60, 150));
    QPainterPath robe;
    robe.moveTo(24, 22);
    robe.cubicTo(10, 24, 9, 40, 8, 45);
    robe.lineTo(40, 45);
    robe.cubicTo(39, 40, 38, 24, 24, 22);
    p.drawPath(robe);
}

// Help: a question mark on a blue disc.
void point_interrogation(QPainter& p)
{
    QRadialGradient g(QPointF(18, 16), 30);
    g.setColorAt(0, QColor(110, 170, 255));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(4, 4, 40, 40));
    // The question mark as strokes: a hook and a dot.
    QPainterPath crochet;
    crochet.moveTo(17, 18);
    crochet.cubicTo(17, 9, 31, 9, 31, 17);
    crochet.cubicTo(31, 23, 24, 23, 24, 30);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crochet);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 37), 3, 3);
}

// Today: a small page with a red heading.
void page_aujourdhui(QPainter& p)
{
    page_calendrier(p, QRectF(6, 8, 36, 36), QColor(200, 40, 40));
    // A week grid with today's square in red.
    p.setPen(Qt::NoPen);
    // Three rows of four 5-unit squares, 7.5 apart across and 7 apart down; only row 1, column 2
    // is red.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(r == 1 && c == 2 ? QColor(210, 40, 40) : QColor(150, 150, 150));
            p.drawRect(QRectF(10 + c * 7.5, 21 + r * 7, 5, 5));
        }
}

// The printer.
void imprimante(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 5, 22, 14));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(4, 17, 40, 18), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 29, 22, 14));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(16, 34), QPointF(32, 34));
    p.drawLine(QPointF(16, 38), QPointF(30, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(38, 22), 2, 2);
}

// The program's icon: a calendar page and the Moon.
void icone(QPainter& p)
{
    page_calendrier(p, QRectF(4, 7, 40, 37), QColor(25, 45, 110));
    croissant(p, QPointF(24, 28), 11, QColor(235, 190, 40));
    etoile(p, QPointF(35, 19), 3.5, 5, QColor(235, 190, 40), 0.45);
}

// Each picture by its control's name; any other name draws the program's icon.
struct Dessin {
    const char* nom;
    void (*dessine)(QPainter&);
};
// Searched in order by dessine; a name that appears in none of the entries, such as "Icone", draws
// the program's icon.
const Dessin dessins[] = {
    {"Command5", croix_orthodoxe}, {"Command4", deux_pages},
    {"Command7", etoile_de_david}, {"Command6", croissant_et_etoile},
    {"Command10", gidouille},      {"Command9", soleil_horizon},
    {"Command2", saint},           {"Command8", point_interrogation},
    {"Image1", page_aujourdhui},   {"Imprim", imprimante},
};

void dessine(QPainter& p, const QString& nom)
{
    for (const Dessin& d : dessins)
        if (nom == QLatin1String(d.nom)) {
            d.dessine(p);
            return;
        }
    icone(p);
}

} // namespace

QPixmap dessine_image(const QString& nom, int taille)
{
    QPixmap pm(taille, taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by taille / 48 fits every drawing to the pixmap; for taille 24 the factor is 0.5.
    p.scale(taille / T, taille / T);
    dessine(p, nom);
    return pm;
}

QPixmap image_icone(int taille)
{
    return dessine_image(QStringLiteral("Icone"), taille);
}

QIcon icone_orbilune()
{
    // The sizes of a window's title and task bar, and those of the toolbar's Quit button.
    static const QIcon icone = [] {
        QIcon i;
        for (int t : {16, 32, 36, 64, 72})
            i.addPixmap(image_prete(QStringLiteral("Icone"), t, 1));
        return i;
    }();
    return icone;
}

QPixmap image_prete(const QString& nom, int cote, qreal ratio)
{
    // A ratio above 1 always doubles the pixels, whatever the ratio is; for cote 24 and ratio 2
    // the resource ":/images/Command5-48" must hold 48 × 48 × 4 = 9216 bytes.
    const int pixels = ratio > 1 ? 2 * cote : cote;
    const QImage image = lit_image_brute(QStringLiteral(":/images/%1-%2").arg(nom).arg(pixels), pixels,
                                         QImage::Format_ARGB32_Premultiplied);
    // When no such resource is there, the picture is drawn at the same pixel size.
    QPixmap p = image.isNull() ? dessine_image(nom, pixels) : QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    // Integer division gives 2 or 1, so the doubled picture is laid out at cote logical pixels.
    p.setDevicePixelRatio(pixels / cote);
    return p;
}

QIcon icone_prete(const QString& nom, int cote)
{
    QIcon i;
    i.addPixmap(image_prete(nom, cote, 1));
    i.addPixmap(image_prete(nom, 2 * cote, 1));
    return i;
}

bool ecrit_image_brute(const QImage& image, QImage::Format format, const QString& fichier)
{
    const QImage i = image.convertToFormat(format);
    QFile f(fichier);
    // Accepts only a square image whose rows have no padding, the layout lit_image_brute expects,
    // and succeeds only when every byte is written.
    return i.width() == i.height() && i.bytesPerLine() == 4 * i.width() && f.open(QIODevice::WriteOnly)
        && f.write(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()) == i.sizeInBytes();
}

QImage lit_image_brute(const QString& ressource, int cote, QImage::Format format)
{
    // The resources are stored uncompressed: the image reads the program's own memory.
    const QResource r(ressource);
    // A missing, compressed or wrongly sized resource yields a null image, which image_prete takes
    // as the sign to draw.
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression
        || r.size() != static_cast<qint64>(cote) * cote * 4)
        return {};
    // The QImage points straight at the resource's bytes without copying them, with one row of
    // cote × 4 bytes.
    return QImage(r.data(), cote, cote, cote * 4, format);
}

} // namespace orbilune
