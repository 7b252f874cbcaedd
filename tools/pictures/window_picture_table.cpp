/*
 * Pairs each output file name with the function that paints its image, in one fixed table that
 * callers read as a span.
 */
#include "window_pictures.h"

#include <array>

namespace cosmo::pictures {

std::span<const WindowPicture> window_pictures() {
    // The array is static, so the returned span stays valid after the call. Its size must equal
    // the entry count, or the trailing entries get a null file and paint.
    static constexpr std::array<WindowPicture, 9> table {{
        {"galaxy4.bmp", paint_galaxy_background},
        {"status_bar.bmp", paint_status_bar},
        {"hand.png", paint_hand_pointer},
        {"big_red_x.png", paint_big_red_x},
        {"bulb.png", paint_bulb},
        {"smile.png", paint_smile},
        {"goodbye_decoration.png", paint_goodbye_decoration},
        {"promotion.png", paint_promotion},
        {"signin_decoration.png", paint_signin_decoration},
    }};
    return table;
}

} // namespace cosmo::pictures
