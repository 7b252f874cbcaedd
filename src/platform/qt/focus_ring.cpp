#include "platform/qt/focus_ring.h"

#include "platform/controls.h"
#include "platform/focus.h"
#include "platform/form.h"
#include "platform/qt/form_geometry.h"

#include <QPainter>

namespace cosmo {

namespace {

// The ring's band: from `outer` pixels outside the target in to `inner`.
constexpr int outer = 7;
constexpr int inner = 3;
const QColor ring_color(255, 221, 0);

// A frame is a shape round the stop: it holds the stop's middle and is at
// most a few times its size (not the panel behind a whole board).
bool frames(const QRect& shape, const QRect& stop) {
    const long long shape_area = static_cast<long long>(shape.width()) * shape.height();
    const long long stop_area = static_cast<long long>(stop.width()) * stop.height();
    return shape.contains(stop.center()) && shape_area <= 3 * stop_area;
}

void fill_frame(QPainter& painter, const QRect& rect, int width, const QColor& color) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}

} // namespace

QRect focus_ring_target(const Form& form) {
    const Control* focus = form.focused();
    if (!focus) return {};
    QRect target = control_rect(*focus);
    if (const Control* partner = focus->focus_partner(); partner && partner->visible())
        target = target.united(control_rect(*partner));
    if (target.isEmpty()) return {};
    const QRect stop = target;
    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::shape || !c->visible()) continue;
        QRect shape = control_rect(*c);
        if (frames(shape, stop)) target = target.united(shape);
    }
    return target;
}

QRect focus_ring_bounds(const QRect& target) {
    if (target.isEmpty()) return {};
    return target.adjusted(-outer, -outer, outer, outer);
}

void paint_focus_ring(QPainter& painter, const QRect& target) {
    if (target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect band = focus_ring_bounds(target);
    fill_frame(painter, band, outer - inner + 1, Qt::black);
    fill_frame(painter, band.adjusted(1, 1, -1, -1), outer - inner - 1, ring_color);
    painter.restore();
}

} // namespace cosmo
