#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace cosmo {

class Control;
class Form;

// A window's size in the game includes the frame of a classic fixed-border
// window at 96 dpi: the border, the caption bar and, with menus, the menu bar.
// What remains is the client area in which the controls are laid out.
struct ClassicFrame {
    static constexpr int border = 3;
    static constexpr int caption = 19;
    static constexpr int menu_bar = 19;
};

// The client area of the window in device-independent pixels.
QSize client_size(const Form& form, bool has_menu_bar);
// The top-left corner of the window's frame on the screen, in pixels.
QPoint frame_position(const Form& form);
// A control's rectangle in client pixels (the main menu lays out in twips).
QRect control_rect(const Control& control);
int to_client_pixels(const Form& form, int value);

} // namespace cosmo
