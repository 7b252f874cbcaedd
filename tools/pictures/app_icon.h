#pragma once

#include <QImage>
#include <QString>

namespace cosmo::pictures {

// The program's icon for desktop menus: a ringed planet and a few stars on a night-blue tile.
// One description of shapes serves both outputs, so the bitmap and the scalable icon match.

// The icon painted at size x size pixels, with transparency outside the tile.
QImage app_icon(int size);

// The same icon as a small, self-contained SVG document (no scripts, no external references).
QString app_icon_svg();

} // namespace cosmo::pictures
