#pragma once
// The wizard's drawing surfaces and pictures: the picture box with its persistent picture and
// user scale, the gradient, the program's icon, and the pictures drawn in code.
#include "install/degrade.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

namespace orbilune {

// A picture box: whatever is drawn on it stays as its picture, in units of its scale.
class BoiteImage : public QWidget {
    Q_OBJECT

public:
    enum ModeEchelle { utilisateur = 0, twips = 1, pixels = 3 };

    // The drawing settings that a painter saves and restores.
    struct Reglages {
        bool persistant = false;
        int epaisseur = 1; // line width
        int style = 0;     // line style (6: inside solid)
        int mode = 13;     // drawing mode (13: copy pen)
        double largeur_echelle = 0;
        double hauteur_echelle = 0;
        int mode_echelle = twips;
        bool operator==(const Reglages&) const = default;
    };

    explicit BoiteImage(QWidget* parent = nullptr);

    const Reglages& reglages() const { return reglages_; }
    void set_persistant(bool oui) { reglages_.persistant = oui; }
    void set_epaisseur(int e) { reglages_.epaisseur = e; }
    void set_style(int s) { reglages_.style = s; }
    void set_mode(int m) { reglages_.mode = m; }
    // A width or height of scale makes it a user scale; a mode recomputes both.
    void set_largeur_echelle(double l);
    void set_hauteur_echelle(double h);
    void set_mode_echelle(int m);

    void set_fond(const QColor& c);
    QColor fond() const { return fond_; }
    // Clears the picture to the background colour.
    void efface();
    // A filled rectangle between two corners given in units of the scale.
    void rectangle_plein(double x1, double y1, double x2, double y2, const QColor& c);
    // An image drawn at a point of the picture, in pixels.
    void dessine_image(int x, int y, const QPixmap& p);
    const QImage& image()
    {
        assure_image();
        return image_;
    }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void recalcule_echelle();
    void assure_image();

    Reglages reglages_;
    QColor fond_;
    QImage image_;
};

// Paints the gradient over the whole target; a target that is not a picture box is left alone.
// The target's drawing settings are restored afterwards.
void peindre_degrade(QWidget* cible, const installateur::OptionsDegrade& options = {});

// Draws the icon of the file at `chemin` at the top-left corner of the box: the file itself
// when it is an icon or a picture, else the icon file beside it, else a generic program icon.
void dessiner_icone(BoiteImage* boite, const std::string& chemin);

// The picture at the wizard's left, 118 x 221 pixels.
QPixmap image_assistant();
// The installer's own icon and the icon of a program that has none.
QIcon icone_installateur();
QPixmap icone_programme_generique(int taille);

} // namespace orbilune
