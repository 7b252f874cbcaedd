#include "platform/qt/form_geometry.h"

#include "platform/form.h"

#include <algorithm>
#include <cmath>

namespace cosmo {

namespace {
int twips_to_pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel));
}
} // namespace

QSize client_size(const Form& form, bool has_menu_bar) {
    int width = twips_to_pixels(form.width()) - 2 * ClassicFrame::border;
    int height = twips_to_pixels(form.height()) - 2 * ClassicFrame::border - ClassicFrame::caption -
                 (has_menu_bar ? ClassicFrame::menu_bar : 0);
    return {std::clamp(width, 1, 16000), std::clamp(height, 1, 16000)};
}

QPoint frame_position(const Form& form) {
    return {twips_to_pixels(form.left()), twips_to_pixels(form.top())};
}

int to_client_pixels(const Form& form, int value) {
    return form.controls_in_twips() ? twips_to_pixels(value) : value;
}

QRect control_rect(const Control& control) {
    const Form& form = control.form();
    return QRect(to_client_pixels(form, control.left()), to_client_pixels(form, control.top()),
                 to_client_pixels(form, control.width()), to_client_pixels(form, control.height()));
}

} // namespace cosmo
