#pragma once
// The Moon pictures of the month grid, AL(0) to AL(30): 50 × 50 images on black where AL(n)
// shows the Moon n − 1 days after new moon (AL(1) the new-moon sign, a thin white circle;
// AL(0), AL(2), AL(29), AL(30) black).
#include <QImage>
#include <QPixmap>

namespace orbilune {

constexpr int nombre_images_lune = 31;
constexpr int taille_image_lune = 50;

// Picture AL(index); an index outside 0..30 gives a black picture. The pictures are drawn once
// when the program is built and read from its resources (drawn on the spot if they are missing).
QPixmap image_lune(int index);

// Draws picture AL(index): the lit part of a sphere, pixel by pixel with 4 × 4 samples.
QImage dessine_image_lune(int index);

} // namespace orbilune
