#pragma once

#include "platform/controls.h"

#include <QColor>
#include <QFont>

namespace cosmo {

// A colour as the game stores it (red + 256 green + 65536 blue).
QColor to_qcolor(int color);

// Point sizes are laid out as on the classic 96-dpi screen the windows were
// designed for: the font gets the pixel height that size had there, in
// device-independent pixels, so an 800 x 600 window keeps its proportions.
int font_pixel_size(double points);

// The face the game names, falling back to a metric-compatible free face.
QFont to_qfont(const Font& font);
QFont to_qfont(const std::string& name, double points, bool bold, bool italic, bool underline);

} // namespace cosmo
