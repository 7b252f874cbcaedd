#pragma once

#include "canvas.h"

#include <QPointF>

namespace cosmo::pictures {

// A white rocket with a red nose and fins and a round window, flying with its flame
// behind it. `turn` tilts it clockwise from upright (degrees); at scale 1 it is about 140
// pixels long without its flame.
void paint_rocket(Canvas& canvas, const QPointF& at, double turn, double scale);

} // namespace cosmo::pictures
