#include "windows/images_lune.h"

#include "windows/images_boutons.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace orbilune {

namespace {

// Phase angle of each picture in degrees: 0 the dark new moon, 90 the first quarter, 180 the
// full Moon, 270 the last quarter; -1 marks a black picture and 1000 the new-moon sign.
// Quarters and full Moon fall on the pictures the grid expects (8, 15 to 17, 23).
constexpr std::array<double, nombre_images_lune> angles_phase = {
    -1,  1000, -1,                 // 0 .. 2
    36,  47,   58,  69,  80,       // 3 .. 7 waxing crescents
    90,                            // 8 first quarter
    102, 115,  128, 141, 154, 167, // 9 .. 14 waxing gibbous
    180, 180,  180,                // 15 .. 17 full Moon
    195, 210,  225, 240, 255,      // 18 .. 22 waning gibbous
    270,                           // 23 last quarter
    280, 291,  302, 313, 324,      // 24 .. 28 waning crescents
    -1,  -1,                       // 29, 30
};

// The great dark plains of the visible face, as soft shadows on the disc (unit radius,
// x to the right, y downwards): centre, radius, depth.
struct Mer {
    double x, y, r, profondeur;
};
constexpr Mer mers[] = {
    {-0.30, -0.35, 0.26, 0.22}, {0.18, -0.36, 0.16, 0.20}, {0.34, -0.05, 0.19, 0.20}, {0.66, -0.30, 0.10, 0.22},
    {-0.58, 0.02, 0.30, 0.16},  {-0.20, 0.36, 0.16, 0.15}, {0.55, 0.18, 0.12, 0.16},  {0.05, 0.05, 0.10, 0.10},
};

// The Moon's soft grey.
constexpr double teinte[3] = {226, 223, 210};

double lisse(double bord0, double bord1, double x)
{
    const double t = std::clamp((x - bord0) / (bord1 - bord0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr int n = 4; // 4 × 4 samples a pixel smooth the rim and the terminator
// The drawing is designed on a 50-pixel square; other sizes scale it.
constexpr double cote_dessin = 50;
constexpr double rayon_dessin = 21.5;

// One sample of the disc: its place, the height z of the sphere there and the darkening of the
// plains, which do not depend on the phase and are computed once for all pictures.
struct Echantillon {
    int pixel;
    double x, z, albedo;
};

const std::vector<Echantillon>& echantillons(int cote)
{
    static std::map<int, std::vector<Echantillon>> par_cote;
    auto [it, nouveau] = par_cote.try_emplace(cote);
    if (nouveau) {
        std::vector<Echantillon>& v = it->second;
        const double centre = cote / 2.0;
        const double rayon = rayon_dessin * cote / cote_dessin;
        for (int py = 0; py < cote; ++py)
            for (int px = 0; px < cote; ++px)
                for (int sy = 0; sy < n; ++sy)
                    for (int sx = 0; sx < n; ++sx) {
                        const double x = (px + (sx + 0.5) / n - centre) / rayon;
                        const double y = (py + (sy + 0.5) / n - centre) / rayon;
                        if (x * x + y * y > 1)
                            continue;
                        const double z = std::sqrt(std::max(0.0, 1 - x * x - y * y));
                        double albedo = 0.82 + 0.18 * z;
                        for (const Mer& m : mers) {
                            const double d2 = ((x - m.x) * (x - m.x) + (y - m.y) * (y - m.y)) / (m.r * m.r);
                            albedo *= 1 - m.profondeur * std::exp(-d2);
                        }
                        v.push_back({py * cote + px, x, z, albedo});
                    }
    }
    return it->second;
}

} // namespace

QImage dessine_image_lune(int index, int cote)
{
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(Qt::black);
    const double angle = index >= 0 && index < nombre_images_lune ? angles_phase[static_cast<std::size_t>(index)] : -1;
    if (angle < 0)
        return image;
    if (angle > 360) { // the new-moon sign
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(cote / cote_dessin, cote / cote_dessin);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(QPointF(cote_dessin / 2, cote_dessin / 2), rayon_dessin - 0.5, rayon_dessin - 0.5);
        return image;
    }
    const double theta = angle * M_PI / 180;
    const double sin_t = std::sin(theta), cos_t = std::cos(theta);
    // The terminator is where the normal (x, y, z) is perpendicular to the Sun's direction
    // (sin θ, 0, −cos θ): a half ellipse of half-width |cos θ| on the disc.
    std::vector<double> somme(static_cast<std::size_t>(cote * cote), 0.0);
    for (const Echantillon& e : echantillons(cote))
        somme[static_cast<std::size_t>(e.pixel)] += lisse(-0.02, 0.14, e.x * sin_t - e.z * cos_t) * e.albedo;
    for (int py = 0; py < cote; ++py)
        for (int px = 0; px < cote; ++px) {
            const double e = somme[static_cast<std::size_t>(py * cote + px)] / (n * n);
            image.setPixel(px, py, qRgb(qRound(teinte[0] * e), qRound(teinte[1] * e), qRound(teinte[2] * e)));
        }
    return image;
}

QPixmap image_lune(int index, qreal ratio)
{
    const int pixels = ratio > 1 ? 2 * taille_image_lune : taille_image_lune;
    const QImage image = index >= 0 && index < nombre_images_lune
        ? lit_image_brute(QStringLiteral(":/lunes/AL%1-%2").arg(index).arg(pixels), pixels, QImage::Format_RGB32)
        : QImage();
    QPixmap p = QPixmap::fromImage(image.isNull() ? dessine_image_lune(index, pixels) : image);
    p.setDevicePixelRatio(pixels / taille_image_lune);
    return p;
}

} // namespace orbilune
