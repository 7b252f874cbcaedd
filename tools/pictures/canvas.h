#pragma once

#include "colour.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace cosmo::pictures {

// A picture painted at `detail` times its final size and reduced by averaging at the end, so
// that both per-pixel shading and QPainter shapes come out smooth. All coordinates given to a
// canvas are in final pixels.
class Canvas {
  public:
    Canvas(int width, int height, int detail = 2);

    int width() const { return width_; }
    int height() const { return height_; }
    int detail() const { return detail_; }
    QRectF rect() const { return {0, 0, double(width_), double(height_)}; }
    QImage& raster() { return raster_; }

    // Covers the whole canvas with one opaque colour.
    void fill(const Rgb& colour);

    // Lays fn(point) -> Rgba over every pixel of `area` whose centre is at `point`.
    template <typename Fn> void shade(const QRectF& area, Fn&& fn);
    // Adds light fn(point) -> Rgb to every pixel of `area`; the coverage grows with it.
    template <typename Fn> void add(const QRectF& area, Fn&& fn);
    // Rewrites every pixel: fn(point, Rgba current) -> Rgba.
    template <typename Fn> void remap(Fn&& fn);

    // The finished picture at its final size, premultiplied ARGB.
    QImage reduced() const;

  private:
    struct Span {
        int x0, y0, x1, y1;
    };
    Span span(const QRectF& area) const;
    QPointF centre_of(int px, int py) const { return {(px + 0.5) / detail_, (py + 0.5) / detail_}; }

    int width_;
    int height_;
    int detail_;
    QImage raster_;
};

// A QPainter on a canvas that draws in final pixels, antialiased.
class CanvasPainter : public QPainter {
  public:
    explicit CanvasPainter(Canvas& canvas);
};

inline int to_byte(double v) {
    return static_cast<int>(std::lround(clamp01(v) * 255.0));
}

inline QColor qcolour(const Rgb& c, double alpha = 1.0) {
    return QColor(to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(alpha));
}

template <typename Fn> void Canvas::shade(const QRectF& area, Fn&& fn) {
    const Span s = span(area);
    for (int py = s.y0; py < s.y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(raster_.scanLine(py));
        for (int px = s.x0; px < s.x1; ++px) {
            const Rgba top = fn(centre_of(px, py));
            const double a = clamp01(top.alpha);
            if (a <= 0) continue;
            const QRgb old = line[px];
            const double keep = 1.0 - a;
            const double r = top.colour.r * a + qRed(old) / 255.0 * keep;
            const double g = top.colour.g * a + qGreen(old) / 255.0 * keep;
            const double b = top.colour.b * a + qBlue(old) / 255.0 * keep;
            const double na = a + qAlpha(old) / 255.0 * keep;
            line[px] = qRgba(std::min(to_byte(r), to_byte(na)), std::min(to_byte(g), to_byte(na)),
                             std::min(to_byte(b), to_byte(na)), to_byte(na));
        }
    }
}

template <typename Fn> void Canvas::add(const QRectF& area, Fn&& fn) {
    const Span s = span(area);
    for (int py = s.y0; py < s.y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(raster_.scanLine(py));
        for (int px = s.x0; px < s.x1; ++px) {
            const Rgb light = fn(centre_of(px, py));
            if (light.r <= 0 && light.g <= 0 && light.b <= 0) continue;
            const QRgb old = line[px];
            const double r = qRed(old) / 255.0 + std::max(0.0, light.r);
            const double g = qGreen(old) / 255.0 + std::max(0.0, light.g);
            const double b = qBlue(old) / 255.0 + std::max(0.0, light.b);
            const double a = std::max({qAlpha(old) / 255.0, r, g, b});
            line[px] = qRgba(to_byte(r), to_byte(g), to_byte(b), to_byte(a));
        }
    }
}

template <typename Fn> void Canvas::remap(Fn&& fn) {
    for (int py = 0; py < raster_.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(raster_.scanLine(py));
        for (int px = 0; px < raster_.width(); ++px) {
            const QRgb old = line[px];
            const double a = qAlpha(old) / 255.0;
            Rgba current {{0, 0, 0}, a};
            if (a > 0) {
                current.colour = {qRed(old) / 255.0 / a, qGreen(old) / 255.0 / a,
                                  qBlue(old) / 255.0 / a};
            }
            const Rgba next = fn(centre_of(px, py), current);
            const double na = clamp01(next.alpha);
            line[px] = qRgba(to_byte(next.colour.r * na), to_byte(next.colour.g * na),
                             to_byte(next.colour.b * na), to_byte(na));
        }
    }
}

} // namespace cosmo::pictures
