#include "app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace cosmo::pictures {

namespace {

// Every measure is in units of a 256-unit square.
constexpr double unit = 256.0;

struct Star {
    double x, y, radius;
};
constexpr std::array<Star, 5> stars {{
    {52, 60, 14},
    {198, 44, 9},
    {210, 200, 11},
    {70, 206, 7},
    {150, 30, 5},
}};

constexpr double tile_corner = 44;
constexpr double planet_x = 128, planet_y = 134, planet_r = 62;
constexpr double ring_rx = 108, ring_ry = 30, ring_tilt = -18, ring_width = 11;

// A four-pointed sparkle with narrow waists, as a closed polygon of eight points.
std::array<QPointF, 8> star_points(const Star& s) {
    std::array<QPointF, 8> points;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4 - M_PI / 2;
        const double r = (i % 2 == 0) ? s.radius : s.radius * 0.28;
        points[static_cast<std::size_t>(i)] =
            QPointF(s.x + r * std::cos(angle), s.y + r * std::sin(angle));
    }
    return points;
}

const QColor tile_top {18, 24, 74};
const QColor tile_bottom {6, 8, 28};
const QColor planet_light {255, 214, 120};
const QColor planet_dark {196, 92, 32};
const QColor ring_colour {170, 220, 255};
const QColor star_colour {255, 250, 225};

// The ring as a stroked ellipse around the origin; only the back (upper) or front (lower) half,
// so that the globe can be drawn between the two.
void draw_ring_half(QPainter& p, bool front) {
    p.save();
    p.translate(planet_x, planet_y);
    p.rotate(ring_tilt);
    p.setClipRect(QRectF(-unit, front ? 0 : -unit, 2 * unit, unit));
    p.setPen(QPen(ring_colour, ring_width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), ring_rx - ring_width / 2, ring_ry - ring_width * 0.18);
    p.restore();
}

} // namespace

QImage app_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / unit, size / unit);
    p.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, unit);
    sky.setColorAt(0, tile_top);
    sky.setColorAt(1, tile_bottom);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(8, 8, unit - 16, unit - 16), tile_corner, tile_corner);

    p.setBrush(star_colour);
    for (const Star& s : stars) {
        const auto points = star_points(s);
        p.drawPolygon(points.data(), static_cast<int>(points.size()));
    }

    draw_ring_half(p, false);

    QRadialGradient globe(planet_x - 22, planet_y - 24, planet_r * 1.5);
    globe.setColorAt(0, planet_light);
    globe.setColorAt(1, planet_dark);
    p.setBrush(globe);
    p.drawEllipse(QPointF(planet_x, planet_y), planet_r, planet_r);

    draw_ring_half(p, true);
    return image;
}

QString app_icon_svg() {
    auto colour = [](const QColor& c) { return c.name(QColor::HexRgb); };
    auto num = [](double v) { return QString::number(v, 'g', 6); };
    QString svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    svg += "  <defs>\n";
    svg += QString("    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                   "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/>"
                   "</linearGradient>\n")
               .arg(colour(tile_top), colour(tile_bottom));
    svg += QString("    <radialGradient id=\"globe\" gradientUnits=\"userSpaceOnUse\" cx=\"%1\" "
                   "cy=\"%2\" r=\"%3\"><stop offset=\"0\" stop-color=\"%4\"/>"
                   "<stop offset=\"1\" stop-color=\"%5\"/></radialGradient>\n")
               .arg(num(planet_x - 22), num(planet_y - 24), num(planet_r * 1.5),
                    colour(planet_light), colour(planet_dark));
    // The ring's back half is hidden behind the globe by clipping to the upper half.
    svg += QString("    <clipPath id=\"back\"><rect x=\"-256\" y=\"-256\" width=\"512\" "
                   "height=\"256\"/></clipPath>\n");
    svg += QString("    <clipPath id=\"front\"><rect x=\"-256\" y=\"0\" width=\"512\" "
                   "height=\"256\"/></clipPath>\n");
    svg += "  </defs>\n";
    svg += QString("  <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"%1\" "
                   "fill=\"url(#sky)\"/>\n")
               .arg(num(tile_corner));
    for (const Star& s : stars) {
        QString points;
        for (const QPointF& pt : star_points(s))
            points += num(pt.x()) + "," + num(pt.y()) + " ";
        svg += QString("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                   .arg(points.trimmed(), colour(star_colour));
    }
    const QString ring = QString("<ellipse rx=\"%1\" ry=\"%2\" fill=\"none\" stroke=\"%3\" "
                                 "stroke-width=\"%4\"")
                             .arg(num(ring_rx - ring_width / 2), num(ring_ry - ring_width * 0.18),
                                  colour(ring_colour), num(ring_width));
    const QString place =
        QString("translate(%1 %2) rotate(%3)").arg(num(planet_x), num(planet_y), num(ring_tilt));
    svg += QString("  <g transform=\"%1\">%2 clip-path=\"url(#back)\"/></g>\n").arg(place, ring);
    svg += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#globe)\"/>\n")
               .arg(num(planet_x), num(planet_y), num(planet_r));
    svg += QString("  <g transform=\"%1\">%2 clip-path=\"url(#front)\"/></g>\n").arg(place, ring);
    svg += "</svg>\n";
    return svg;
}

} // namespace cosmo::pictures
