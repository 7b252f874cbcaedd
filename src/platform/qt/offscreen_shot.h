#pragma once

#include <string>

namespace cosmo {

class Form;

// Renders a loaded window through the Qt renderer on the offscreen platform
// and writes it as a PNG file, drawn at `scale` (1 is the design size). On
// failure returns false and sets error.
bool save_form_png(const Form& form, const std::string& file, std::string& error,
                   double scale = 1.0);

} // namespace cosmo
