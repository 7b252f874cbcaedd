#pragma once

#include <QImage>

#include <span>

namespace cosmo::pictures {

// A picture of the windows: the file name decides the format (".bmp" 24-bit, ".png" with
// transparency).
struct WindowPicture {
    const char* file;
    QImage (*paint)();
};

std::span<const WindowPicture> window_pictures();

// window_background.cpp
QImage paint_galaxy_background();
QImage paint_status_bar();

// decorations_pointers.cpp
QImage paint_hand_pointer();
QImage paint_big_red_x();

// decorations_title.cpp
QImage paint_bulb();
QImage paint_smile();
QImage paint_goodbye_decoration();

// decorations_rewards.cpp
QImage paint_promotion();
QImage paint_signin_decoration();

} // namespace cosmo::pictures
