#include "platform/qt/focus_ring.h"

#include "platform/controls.h"
#include "platform/focus.h"
#include "platform/form.h"
#include "platform/qt/form_geometry.h"

#include "platform/qt/qt_style.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cosmo {

namespace {

// The ring's band: from `outer` pixels outside the target in to `inner`.
constexpr int outer = 7;
constexpr int inner = 3;
const QColor ring_yellow(255, 221, 0);
const QColor ring_blue(0, 0, 140);

// Relative luminance as the contrast guidelines for the web define it.
double luminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

bool opaque_panel(const Control& c) {
    if (c.kind() == ControlKind::shape)
        return static_cast<const Shape&>(c).back_style() == BackStyle::opaque;
    if (c.kind() == ControlKind::label)
        return static_cast<const Label&>(c).back_style() == BackStyle::opaque;
    return c.kind() == ControlKind::rich_text_box || c.kind() == ControlKind::list_box;
}

int panel_color(const Control& c) {
    if (c.kind() == ControlKind::shape) return static_cast<const Shape&>(c).back_color();
    if (c.kind() == ControlKind::label) return static_cast<const Label&>(c).back_color();
    if (c.kind() == ControlKind::list_box) return static_cast<const ListBox&>(c).back_color();
    return static_cast<const RichTextBox&>(c).back_color();
}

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

QColor focus_ring_background(const Form& form, const QRect& target) {
    const QRect ring = focus_ring_bounds(target);
    const Control* focus = form.focused();
    const Control* behind = nullptr;
    for (const auto& c : form.controls()) {
        if (!c->visible() || c.get() == focus || !opaque_panel(*c)) continue;
        if (focus && c.get() == focus->focus_partner()) continue;
        // The panel the ring lies on holds the whole ring.
        if (!control_rect(*c).contains(ring)) continue;
        if (!behind || c->z() >= behind->z()) behind = c.get();
    }
    if (behind) return to_qcolor(panel_color(*behind));
    return form.picture().empty() ? to_qcolor(form.back_color()) : QColor(Qt::black);
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RingColors focus_ring_colors(const QColor& background) {
    // Whichever band stands out more: yellow on the dark, deep blue on the
    // light; the edges take the opposite of the band.
    if (contrast_ratio(ring_yellow, background) >= contrast_ratio(ring_blue, background))
        return {ring_yellow, Qt::black};
    return {ring_blue, Qt::white};
}

void paint_focus_ring(QPainter& painter, const QRect& target, const QColor& background) {
    if (target.isEmpty()) return;
    const RingColors colors = focus_ring_colors(background);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect band = focus_ring_bounds(target);
    fill_frame(painter, band, outer - inner + 1, colors.edge);
    fill_frame(painter, band.adjusted(1, 1, -1, -1), outer - inner - 1, colors.band);
    painter.restore();
}

} // namespace cosmo
