#pragma once

#include <cstdint>

namespace cosmo {

// Window geometry and the screen are measured in twips, controls in pixels.
inline constexpr int twips_per_pixel = 15;

// Colours are red + 256 green + 65536 blue, as the game stores them.
constexpr int rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
constexpr int red_of(int color) {
    return color & 0xFF;
}
constexpr int green_of(int color) {
    return (color >> 8) & 0xFF;
}
constexpr int blue_of(int color) {
    return (color >> 16) & 0xFF;
}

inline constexpr int black = rgb(0, 0, 0);
inline constexpr int white = rgb(255, 255, 255);
inline constexpr int yellow = rgb(255, 255, 0);
inline constexpr int red = rgb(255, 0, 0);
inline constexpr int green = rgb(0, 255, 0);
inline constexpr int blue = rgb(0, 0, 255);
// The toolkit's "button face" grey, the default back colour of labels and buttons.
inline constexpr int button_face = rgb(240, 240, 240);
// The system's window-text colour.
inline constexpr int window_text = black;

// Flags that the game stores as integers.
inline constexpr int true_flag = -1;
inline constexpr int false_flag = 0;

// Mouse pointer codes.
inline constexpr int pointer_default = 0;
inline constexpr int pointer_no_drop = 12;
inline constexpr int pointer_custom = 99;

// Key codes.
inline constexpr int key_enter = 13;
inline constexpr int key_escape = 27;

} // namespace cosmo
