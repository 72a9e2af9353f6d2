/*
 * Resolves each omitted option to its default, then walks 256 colour levels, laying each as a
 * 2-unit strip so 256 strips cover the 512-unit scale.
 */
#include "install/degrade.h"

namespace orbilune::installateur {

std::vector<Bande> bandes_degrade(const OptionsDegrade& o)
{
    const bool rouge = o.rouge.value_or(false);
    const bool vert = o.vert.value_or(false);
    const bool bleu = o.bleu.value_or(false) || (!rouge && !vert);
    const bool vertical = o.vertical.value_or(false);
    // When vertical is unset, horizontal is set whatever was given; when vertical is set,
    // horizontal stays as given.
    const bool horizontal = o.horizontal.value_or(!vertical) || !vertical;
    const bool inverse = o.inverse.value_or(true);
    const bool depuis_la_fin = o.depuis_la_fin.value_or(false);

    std::vector<Bande> bandes;
    bandes.reserve(512);
    int x = 0, y = 0, w = 512, h = 512;
    for (int i = 0; i < 256; ++i) {
        // With inverse set, step 0 has level 255 and step 255 has level 0.
        const auto niveau = static_cast<std::uint8_t>(inverse ? 255 - i : i);
        const CouleurRVB c{rouge ? niveau : std::uint8_t{0}, vert ? niveau : std::uint8_t{0},
                           bleu ? niveau : std::uint8_t{0}};
        if (!depuis_la_fin) {
            if (vertical) {
                bandes.push_back({0, y, 512, y + 2, c});
                y += 2;
            }
            if (horizontal) {
                bandes.push_back({x, 0, x + 2, 512, c});
                x += 2;
            }
        } else {
            if (vertical) {
                // From the far edge the corners come reversed.
                bandes.push_back({512, h - 2, 0, h, c});
                h -= 2;
            }
            if (horizontal) {
                bandes.push_back({w - 2, 512, w, 0, c});
                w -= 2;
            }
        }
    }
    return bandes;
}

} // namespace orbilune::installateur
