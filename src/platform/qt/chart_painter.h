#pragma once

#include "platform/chart.h"

#include <QFontMetricsF>
#include <QRect>
#include <QRectF>

#include <vector>

class QPainter;

namespace cosmo {

// What a chart shows, seen from a chart control or from a window of the
// desktop's own widgets that draws the same chart.
struct ChartView {
    const std::vector<int>& points;
    bool has_level = false;
    int level = 0;
    int low = 0;
    int high = 100;
    const std::vector<ChartBand>& bands;
    int back_color = black;
    int line_color = yellow;
    int level_color = white;
};

// Paints a chart control into rect: its bands, its level line and its points.
// However many points there are, each pixel column is drawn once, so a chart
// of a million points paints as fast as one of a thousand.
void paint_chart(QPainter& painter, const Chart& chart, const QRect& rect);
void paint_chart(QPainter& painter, const ChartView& chart, const QRect& rect);

// Where the name of each band goes on a plot area, in the chart's band order;
// an empty box for a name left out. A band tall enough holds its name at its
// right end; a thinner one at its left end, centred on the band and reaching
// into its neighbours, unless it would meet a name already placed.
std::vector<QRectF> band_label_boxes(const ChartView& chart, const QRectF& plot,
                                     const QFontMetricsF& metrics);
std::vector<QRectF> band_label_boxes(const Chart& chart, const QRectF& plot,
                                     const QFontMetricsF& metrics);

} // namespace cosmo
