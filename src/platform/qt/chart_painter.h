#pragma once

#include <QRect>

class QPainter;

namespace cosmo {

class Chart;

// Paints a chart control into rect: its bands, its level line and its points.
// However many points there are, each pixel column is drawn once, so a chart
// of a million points paints as fast as one of a thousand.
void paint_chart(QPainter& painter, const Chart& chart, const QRect& rect);

} // namespace cosmo
