/*
 * BoiteImage keeps an off-screen image the size of the widget; rectangle_plein and dessine_image
 * paint into it and paintEvent copies it to the screen, so drawings survive repaints. The twips
 * and pixels modes derive the scale from the widget's size, while setting a width or height
 * switches to the user mode and keeps the values given. peindre_degrade lays bandes_degrade's
 * bands on a 512-unit scale, then restores the box's settings; the icons and the side picture are
 * painted straight with QPainter.
 */
#include "install/dessins_assistant.h"

#include "install/icone.h"

#include <QFileInfo>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orbilune {

// The size at which the system draws a program's icon.
constexpr int taille_icone = 32;

namespace {

// An open box with a disk going into it, 82 x 60 units from its top-left corner.
void carton_et_disque(QPainter& p, QPointF coin, double echelle)
{
    p.save();
    p.translate(coin);
    p.scale(echelle, echelle);
    p.setPen(QPen(QColor(90, 60, 20), 1.5));
    p.setBrush(QColor(205, 160, 90));
    p.drawRect(QRectF(12, 26, 58, 34));
    p.setBrush(QColor(175, 125, 60));
    p.drawPolygon(QPolygonF({QPointF(12, 26), QPointF(0, 14), QPointF(28, 14), QPointF(34, 26)}));
    p.drawPolygon(QPolygonF({QPointF(70, 26), QPointF(82, 14), QPointF(54, 14), QPointF(48, 26)}));
    p.setPen(QPen(QColor(20, 20, 60), 1.5));
    p.setBrush(QColor(30, 60, 160));
    p.drawRect(QRectF(29, 0, 24, 24));
    p.setBrush(QColor(210, 210, 220));
    p.drawRect(QRectF(35, 1, 12, 8));
    p.restore();
}

} // namespace

BoiteImage::BoiteImage(QWidget* parent)
    : QWidget(parent),
      fond_(palette().color(QPalette::Window))
{
    // paintEvent covers every pixel with image_, which assure_image keeps at the widget's size, so
    // Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    recalcule_echelle();
}

void BoiteImage::set_largeur_echelle(double l)
{
    reglages_.largeur_echelle = l;
    // An explicit width or height switches to the user mode, so resizes and recalcule_echelle
    // leave it alone; setting the mode afterwards recomputes it.
    reglages_.mode_echelle = utilisateur;
}

void BoiteImage::set_hauteur_echelle(double h)
{
    reglages_.hauteur_echelle = h;
    reglages_.mode_echelle = utilisateur;
}

void BoiteImage::set_mode_echelle(int m)
{
    reglages_.mode_echelle = m;
    recalcule_echelle();
}

void BoiteImage::recalcule_echelle()
{
    // In twips mode each pixel counts 15 units, so a box 200 pixels wide gets a width of 3000;
    // pixels mode takes the size as it is.
    const double facteur = reglages_.mode_echelle == twips ? 15.0 : 1.0;
    if (reglages_.mode_echelle == utilisateur)
        return;
    reglages_.largeur_echelle = width() * facteur;
    reglages_.hauteur_echelle = height() * facteur;
}

void BoiteImage::set_fond(const QColor& c)
{
    fond_ = c;
    efface();
}

void BoiteImage::efface()
{
    assure_image();
    image_.fill(fond_);
    update();
}

// The picture follows the box's size, keeping what was drawn (a hidden box gets its
// size before its first resize event).
void BoiteImage::assure_image()
{
    // The image is never smaller than 1 x 1, so a box of zero size still has an image to paint
    // into.
    if (image_.size() == size().expandedTo(QSize(1, 1)))
        return;
    QImage ancienne = image_;
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(fond_);
    // The old drawing is copied at the top-left corner: area gained by growing keeps the
    // background colour, area lost by shrinking is cut off.
    if (!ancienne.isNull())
        QPainter(&image_).drawImage(0, 0, ancienne);
}

void BoiteImage::rectangle_plein(double x1, double y1, double x2, double y2, const QColor& c)
{
    // A zero scale would divide by zero below, so nothing is drawn.
    if (reglages_.largeur_echelle == 0 || reglages_.hauteur_echelle == 0)
        return;
    const double sx = width() / reglages_.largeur_echelle;
    const double sy = height() / reglages_.hauteur_echelle;
    // The pixels whose centres lie in the rectangle; at least one, as a box always shows.
    const auto premier = [](double a) { return static_cast<int>(std::ceil(a - 0.5)); };
    // A box 256 pixels wide on a 512 scale gives sx 0.5: the band from 0 to 2 fills pixel 0, the
    // one from 2 to 4 pixel 1, so neighbouring bands neither overlap nor leave gaps. Corners may
    // come in either order.
    const int gauche = premier(std::min(x1, x2) * sx);
    const int droite = std::max(gauche + 1, premier(std::max(x1, x2) * sx));
    const int haut = premier(std::min(y1, y2) * sy);
    const int bas = std::max(haut + 1, premier(std::max(y1, y2) * sy));
    assure_image();
    QPainter p(&image_);
    // QRect's second corner is inclusive, hence the minus one on the exclusive bounds.
    p.fillRect(QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1)), c);
    update();
}

void BoiteImage::dessine_image(int x, int y, const QPixmap& pm)
{
    assure_image();
    QPainter p(&image_);
    p.drawPixmap(x, y, pm);
    update();
}

void BoiteImage::paintEvent(QPaintEvent*)
{
    // The box may have its size before any resize event, so the image is brought to it before
    // being copied.
    assure_image();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void BoiteImage::resizeEvent(QResizeEvent*)
{
    assure_image();
    recalcule_echelle();
}

void peindre_degrade(QWidget* cible, const installateur::OptionsDegrade& options)
{
    auto* boite = qobject_cast<BoiteImage*>(cible);
    if (!boite)
        return;
    const BoiteImage::Reglages avant = boite->reglages();
    boite->set_persistant(true);
    boite->set_epaisseur(2);
    boite->set_style(6);
    boite->set_mode(13);
    boite->set_mode_echelle(BoiteImage::pixels);
    boite->set_largeur_echelle(512);
    boite->set_hauteur_echelle(512);
    // The two scale setters above force the user mode, so the 512 x 512 scale holds whatever the
    // box's size.
    for (const auto& b : installateur::bandes_degrade(options))
        boite->rectangle_plein(b.x1, b.y1, b.x2, b.y2, QColor(b.couleur.r, b.couleur.v, b.couleur.b));
    boite->set_persistant(avant.persistant);
    boite->set_epaisseur(avant.epaisseur);
    boite->set_style(avant.style);
    boite->set_mode(avant.mode);
    boite->set_largeur_echelle(avant.largeur_echelle);
    boite->set_hauteur_echelle(avant.hauteur_echelle);
    // The mode is restored last: the setters just before force the user mode, and setting the
    // saved mode recomputes the scale unless it was user-set.
    boite->set_mode_echelle(avant.mode_echelle);
}

void dessiner_icone(BoiteImage* boite, const std::string& chemin)
{
    // The candidates are tried in order; the first regular file yielding a non-empty 32-pixel
    // image is drawn, otherwise the generic icon is.
    for (const auto& f : installateur::fichiers_icone(chemin)) {
        const QString fichier = QString::fromStdString(f);
        if (!QFileInfo(fichier).isFile())
            continue;
        const QPixmap pm = QIcon(fichier).pixmap(QSize(taille_icone, taille_icone));
        if (!pm.isNull()) {
            boite->dessine_image(0, 0, pm);
            return;
        }
    }
    boite->dessine_image(0, 0, icone_programme_generique(taille_icone));
}

QPixmap icone_programme_generique(int taille)
{
    QPixmap pm(taille, taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);
    // A window: title bar, frame and a blank client area.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 4.5, 27, 23));
    p.fillRect(QRectF(3, 5, 26, 6), QColor(0, 0, 128));
    p.fillRect(QRectF(24, 6.5, 3.5, 3), QColor(192, 192, 192));
    p.setPen(QPen(QColor(160, 160, 160), 1));
    // Three grey lines at y 15, 19 and 23, running from x 6 to 20, 16 and 12.
    for (int y = 15; y <= 23; y += 4)
        p.drawLine(QPointF(6, y), QPointF(20 - (y - 15), y));
    return pm;
}

QIcon icone_installateur()
{
    QIcon icone;
    for (int taille : {16, 32, 48, 64}) {
        QPixmap pm(taille, taille);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(taille / 32.0, taille / 32.0);
        // At 0.35 the 82 x 60 drawing becomes about 28.7 x 21 units, ending near (30.2, 25),
        // inside the 32-unit frame.
        carton_et_disque(p, QPointF(1.5, 4), 0.35);
        icone.addPixmap(pm);
    }
    return icone;
}

QPixmap image_assistant()
{
    const int l = 118, h = 221;
    QPixmap pm(l, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, h);
    ciel.setColorAt(0, QColor(0, 0, 96));
    ciel.setColorAt(0.65, QColor(0, 80, 160));
    ciel.setColorAt(1, QColor(0, 128, 128));
    p.fillRect(pm.rect(), ciel);
    // A few stars, then a screen on its stand and a disk going into a box.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 210));
    for (const QPointF& e : {QPointF(14, 18), QPointF(40, 9), QPointF(77, 26), QPointF(101, 12), QPointF(26, 52),
                             QPointF(92, 58), QPointF(58, 40)})
        p.drawEllipse(e, 1.3, 1.3);
    p.setBrush(QColor(230, 230, 230));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawRoundedRect(QRectF(19, 78, 80, 58), 4, 4);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(26, 85, 66, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 255));
    p.drawRect(QRectF(30, 111, 40, 8));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(53, 136, 12, 10));
    p.drawRoundedRect(QRectF(38, 146, 42, 6), 2, 2);
    // At full size the box spans 82 x 60 from (18, 152), ending at (100, 212), inside the 118 x
    // 221 picture.
    carton_et_disque(p, QPointF(18, 152), 1.0);
    return pm;
}

} // namespace orbilune
