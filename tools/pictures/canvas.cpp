#include "canvas.h"

namespace cosmo::pictures {

Canvas::Canvas(int width, int height, int detail)
    : width_ {width}, height_ {height}, detail_ {detail}, raster_ {
                                                              width * detail, height * detail,
                                                              QImage::Format_ARGB32_Premultiplied} {
    raster_.fill(Qt::transparent);
}

void Canvas::fill(const Rgb& colour) {
    raster_.fill(qcolour(colour));
}

Canvas::Span Canvas::span(const QRectF& area) const {
    const QRectF r = area.intersected(rect());
    if (r.isEmpty()) return {0, 0, 0, 0};
    return {std::max(0, static_cast<int>(std::floor(r.left() * detail_))),
            std::max(0, static_cast<int>(std::floor(r.top() * detail_))),
            std::min(raster_.width(), static_cast<int>(std::ceil(r.right() * detail_))),
            std::min(raster_.height(), static_cast<int>(std::ceil(r.bottom() * detail_)))};
}

QImage Canvas::reduced() const {
    QImage out(width_, height_, QImage::Format_ARGB32_Premultiplied);
    const int n = detail_ * detail_;
    for (int y = 0; y < height_; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < detail_; ++sy) {
                const auto* src =
                    reinterpret_cast<const QRgb*>(raster_.constScanLine(y * detail_ + sy));
                for (int sx = 0; sx < detail_; ++sx) {
                    const QRgb p = src[x * detail_ + sx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            dst[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

CanvasPainter::CanvasPainter(Canvas& canvas) : QPainter(&canvas.raster()) {
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    scale(canvas.detail(), canvas.detail());
}

} // namespace cosmo::pictures
