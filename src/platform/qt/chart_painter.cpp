#include "platform/qt/chart_painter.h"

#include "platform/chart.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cosmo {

namespace {

// Maps a value to a y coordinate: low at the foot of the plot, high at its top.
class ValueAxis {
  public:
    ValueAxis(const ChartView& chart, const QRectF& plot)
        : low_ {double(chart.low)}, span_ {double(chart.high - chart.low)}, plot_ {plot} {}
    double y(double value) const {
        return plot_.bottom() - (value - low_) / span_ * plot_.height();
    }

  private:
    double low_;
    double span_;
    QRectF plot_;
};

// The area of band i on the plot: it reaches up to the next band, the top
// band to the top. Empty when the band lies outside the plot.
QRectF band_area(const ChartView& chart, std::size_t i, const QRectF& plot, const ValueAxis& axis) {
    const auto& bands = chart.bands;
    const double top_value = i + 1 < bands.size() ? bands[i + 1].low : chart.high;
    const double top = std::max(plot.top(), axis.y(top_value));
    const double bottom = std::min(plot.bottom(), axis.y(bands[i].low));
    if (bottom <= top) return {};
    return {plot.left(), top, plot.width(), bottom - top};
}

QFont band_font() {
    return to_qfont("Arial", 8, true, false, false);
}

void paint_bands(QPainter& painter, const ChartView& chart, const QRectF& plot,
                 const ValueAxis& axis) {
    const QFont font = band_font();
    painter.setFont(font);
    const std::vector<QRectF> labels = band_label_boxes(chart, plot, QFontMetricsF(font));
    const auto& bands = chart.bands;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const QRectF area = band_area(chart, i, plot, axis);
        if (area.isEmpty()) continue;
        painter.fillRect(area, to_qcolor(bands[i].color));
    }
    // The names go over every band, as a thin band's name reaches into its
    // neighbours.
    painter.setPen(QColor(255, 255, 255, 170));
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (!labels[i].isEmpty())
            painter.drawText(labels[i], Qt::AlignCenter, to_qstring(bands[i].name));
}

void paint_scale(QPainter& painter, const ChartView& chart, const QRect& rect, const QRectF& plot,
                 const ValueAxis& axis) {
    painter.setFont(to_qfont("Arial", 7, false, false, false));
    painter.setPen(QColor(220, 220, 220));
    const QRectF labels(rect.left(), plot.top(), plot.left() - rect.left() - 3, plot.height());
    std::vector<int> marks {chart.low, chart.high};
    for (const ChartBand& band : chart.bands)
        if (band.low > chart.low) marks.push_back(band.low);
    // Marks too close to one already written are left out.
    std::vector<double> written;
    for (int mark : marks) {
        const double y = axis.y(mark);
        if (std::any_of(written.begin(), written.end(),
                        [y](double w) { return std::abs(w - y) < 11; }))
            continue;
        written.push_back(y);
        painter.drawText(QRectF(labels.left(), y - 6, labels.width(), 12),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
    }
}

// One point per game while they fit, else the lowest and highest score of
// the games that fall on each pixel column.
void paint_points(QPainter& painter, const ChartView& chart, const QRectF& plot,
                  const ValueAxis& axis) {
    const std::vector<int>& points = chart.points;
    if (points.empty()) return;
    const QColor color = to_qcolor(chart.line_color);
    const double n = static_cast<double>(points.size());
    const int columns = std::max(1, static_cast<int>(plot.width()));
    auto x_of = [&](std::size_t i) {
        return n == 1 ? plot.center().x() : plot.left() + i * (plot.width() - 1) / (n - 1);
    };
    if (points.size() <= static_cast<std::size_t>(columns) / 2) {
        QPolygonF line;
        for (std::size_t i = 0; i < points.size(); ++i)
            line << QPointF(x_of(i), axis.y(points[i]));
        painter.setPen(QPen(color, 2));
        painter.drawPolyline(line);
        painter.setBrush(color);
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        const double r = points.size() <= 60 ? 3.5 : 2.0;
        for (const QPointF& p : line)
            painter.drawEllipse(p, r, r);
        return;
    }
    std::vector<int> lowest(static_cast<std::size_t>(columns), 0);
    std::vector<int> highest(static_cast<std::size_t>(columns), 0);
    std::vector<char> used(static_cast<std::size_t>(columns), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto c =
            static_cast<std::size_t>(i * static_cast<std::size_t>(columns) / points.size());
        const int v = points[i];
        if (!used[c]) {
            used[c] = 1;
            lowest[c] = highest[c] = v;
        } else {
            lowest[c] = std::min(lowest[c], v);
            highest[c] = std::max(highest[c], v);
        }
    }
    painter.setPen(QPen(color, 1));
    for (int c = 0; c < columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        if (!used[k]) continue;
        const double x = plot.left() + c + 0.5;
        painter.drawLine(QPointF(x, axis.y(lowest[k])), QPointF(x, axis.y(highest[k]) - 0.01));
    }
}

} // namespace

std::vector<QRectF> band_label_boxes(const ChartView& chart, const QRectF& plot,
                                     const QFontMetricsF& metrics) {
    const ValueAxis axis(chart, plot);
    const auto& bands = chart.bands;
    std::vector<QRectF> boxes(bands.size());
    std::vector<QRectF> taken;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const QRectF area = band_area(chart, i, plot, axis);
        if (area.isEmpty() || bands[i].name.empty()) continue;
        const double width = metrics.horizontalAdvance(to_qstring(bands[i].name)) + 2;
        const double height = metrics.height();
        const double middle = area.center().y();
        // A band tall enough holds its name at its right end; a thinner one
        // has it at the left, centred on the band, where it cannot meet the
        // names of its taller neighbours.
        const bool fits = area.height() >= height - 2;
        const double left = fits ? area.right() - 4 - width : area.left() + 4;
        QRectF box(left, middle - height / 2, width, height);
        // A name at the top or foot of the plot stays inside it.
        if (box.top() < plot.top()) box.moveTop(plot.top());
        if (box.bottom() > plot.bottom()) box.moveBottom(plot.bottom());
        const bool clear = std::none_of(taken.begin(), taken.end(),
                                        [&box](const QRectF& t) { return t.intersects(box); });
        if (!clear || !plot.contains(box)) continue;
        boxes[i] = box;
        taken.push_back(box);
    }
    return boxes;
}

void paint_chart(QPainter& painter, const ChartView& chart, const QRect& rect) {
    if (rect.width() < 20 || rect.height() < 20) return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, to_qcolor(chart.back_color));
    // Room on the left for the value marks.
    const QRectF plot = QRectF(rect).adjusted(30, 6, -6, -6);
    const ValueAxis axis(chart, plot);
    paint_bands(painter, chart, plot, axis);
    paint_scale(painter, chart, rect, plot, axis);

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (chart.has_level) {
        const double y = axis.y(chart.level);
        painter.setPen(QPen(to_qcolor(chart.level_color), 2, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    paint_points(painter, chart, plot, axis);
    painter.restore();
}

namespace {

ChartView view_of(const Chart& chart) {
    return ChartView {chart.points(),     chart.has_level(),  chart.level(),
                      chart.low(),        chart.high(),       chart.bands(),
                      chart.back_color(), chart.line_color(), chart.level_color()};
}

} // namespace

void paint_chart(QPainter& painter, const Chart& chart, const QRect& rect) {
    paint_chart(painter, view_of(chart), rect);
}

std::vector<QRectF> band_label_boxes(const Chart& chart, const QRectF& plot,
                                     const QFontMetricsF& metrics) {
    return band_label_boxes(view_of(chart), plot, metrics);
}

} // namespace cosmo
