#include "platform/qt/stage.h"

#include <algorithm>
#include <cmath>

namespace cosmo {

namespace {
int round_to_int(double value) {
    return static_cast<int>(std::lround(value));
}
} // namespace

Stage Stage::fitted(const QRect& area, bool original_size) {
    Stage stage;
    stage.area = area;
    if (original_size || area.isEmpty()) return stage;
    double fit = std::min(static_cast<double>(area.width()) / design_width,
                          static_cast<double>(area.height()) / design_height);
    if (fit < 1.0) return stage;
    // Hundredths keep the scale readable and the arithmetic steady; rounding
    // down keeps the whole virtual screen inside the area.
    stage.scale = std::floor(fit * 100.0 + 1e-9) / 100.0;
    stage.virtual_screen = true;
    QSize size(round_to_int(design_width * stage.scale), round_to_int(design_height * stage.scale));
    stage.origin = area.topLeft() +
                   QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return stage;
}

Stage Stage::at_scale(double scale) {
    Stage stage;
    stage.scale = scale > 0 ? scale : 1.0;
    stage.virtual_screen = true;
    return stage;
}

int Stage::to_view(int design) const {
    return round_to_int(design * scale);
}

QRect Stage::to_view(const QRect& design) const {
    if (scale == 1.0) return design;
    int left = to_view(design.left());
    int top = to_view(design.top());
    int right = to_view(design.left() + design.width());
    int bottom = to_view(design.top() + design.height());
    return QRect(left, top, right - left, bottom - top);
}

QSize Stage::to_view(const QSize& design) const {
    return {to_view(design.width()), to_view(design.height())};
}

QPoint Stage::to_design(const QPointF& view) const {
    return {static_cast<int>(std::floor(view.x() / scale)),
            static_cast<int>(std::floor(view.y() / scale))};
}

QRect Stage::to_design(const QRect& view) const {
    if (scale == 1.0) return view;
    QPoint top_left = to_design(QPointF(view.topLeft()));
    auto far = [this](int edge) { return static_cast<int>(std::ceil(edge / scale)); };
    return QRect(top_left, QPoint(far(view.left() + view.width()), far(view.top() + view.height())))
        .adjusted(0, 0, -1, -1)
        .adjusted(-1, -1, 1, 1);
}

QPoint Stage::to_screen(const QPoint& design) const {
    return origin + QPoint(to_view(design.x()), to_view(design.y()));
}

QPoint Stage::place(const QSize& size, const QPoint& design_position) const {
    if (area.isEmpty()) return to_screen(design_position);
    // Every window is centred both ways, whatever its height: the game's own
    // placing lifts its windows a little, which at a large scale leaves them
    // visibly off centre and at a jumping height from one window to the next.
    return {area.left() + std::max(0, (area.width() - size.width()) / 2),
            area.top() + std::max(0, (area.height() - size.height()) / 2)};
}

QFont Stage::to_view(QFont font) const {
    if (scale == 1.0) return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, to_view(font.pixelSize())));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace cosmo
