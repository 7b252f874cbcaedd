#include "platform/qt/offscreen_shot.h"

namespace cosmo {

bool save_form_png(const Form&, const std::string&, std::string& error) {
    error = "the renderer is not available";
    return false;
}

} // namespace cosmo
