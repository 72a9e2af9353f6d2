#pragma once
// The Moon pictures of the month grid, AL(0) to AL(30): square images on black where AL(n)
// shows the Moon n − 1 days after new moon (AL(1) the new-moon sign, a thin white circle;
// AL(0), AL(2), AL(29), AL(30) black).
#include <QImage>
#include <QPixmap>

namespace orbilune {

constexpr int nombre_images_lune = 31;
// The side of the picture in a day cell, in pixels.
constexpr int taille_image_lune = 30;

// Picture AL(index) as a day cell shows it, for a screen of `ratio` device pixels per pixel
// (twice the pixels at 200 %); an index outside 0..30 gives a black picture. The pictures are
// drawn when the program is built and read from its resources as pixels ready to paint (drawn
// on the spot if they are missing).
QPixmap image_lune(int index, qreal ratio = 1);

// Draws picture AL(index) `cote` pixels a side: the lit part of a sphere, pixel by pixel with
// 4 × 4 samples.
QImage dessine_image_lune(int index, int cote);

} // namespace orbilune
