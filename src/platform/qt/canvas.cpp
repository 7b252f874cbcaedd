#include "platform/qt/canvas.h"

#include "platform/form.h"
#include "platform/qt/canvas_accessible.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/focus_ring.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_style.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace cosmo {

namespace {
bool takes_mouse(const Control& c) {
    return c.kind() == ControlKind::label || c.kind() == ControlKind::image;
}
} // namespace

Canvas::Canvas(Form& form, PictureCache& pictures, QWidget* parent)
    : QWidget(parent), form_ {form}, pictures_ {pictures} {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    install_canvas_accessibility();
    restack();
}

void Canvas::announce(const QString& text) {
    const QString before = std::exchange(announcement_, text);
    announcement_changed(*this, before);
}

void Canvas::restack() {
    graphics_.clear();
    if (detached_) return;
    for (const auto& c : form_.controls())
        if (is_graphical(*c)) graphics_.push_back(c.get());
    std::stable_sort(graphics_.begin(), graphics_.end(),
                     [](const Control* a, const Control* b) { return a->z() < b->z(); });
}

void Canvas::attach() {
    detached_ = false;
    pressed_ = nullptr;
    restack();
    update();
}

void Canvas::detach() {
    detached_ = true;
    graphics_.clear();
    pressed_ = nullptr;
    if (!ring_.isEmpty()) update_design(focus_ring_bounds(ring_));
    ring_ = QRect();
}

void Canvas::sync_focus_ring() {
    QRect ring = detached_ ? QRect() : focus_ring_target(form_);
    const QColor back = ring.isEmpty() ? QColor() : focus_ring_background(form_, ring);
    if (ring == ring_ && back == ring_back_) return;
    ring_back_ = back;
    if (!ring_.isEmpty()) update_design(focus_ring_bounds(ring_));
    ring_ = ring;
    if (!ring_.isEmpty()) update_design(focus_ring_bounds(ring_));
}

void Canvas::set_stage(const Stage& stage) {
    if (stage == stage_) return;
    stage_ = stage;
    shown_pointer_ = -1;
    update();
}

void Canvas::update_design(const QRect& design) {
    // A pixel more on each side covers the rounding of scaled edges.
    update(stage_.to_view(design).adjusted(-1, -1, 1, 1));
}

const Stage& stage_of(const QWidget& view) {
    static const Stage unscaled;
    auto* canvas = qobject_cast<const Canvas*>(view.parentWidget());
    return canvas ? canvas->stage() : unscaled;
}

QPoint Canvas::design_point(const QMouseEvent& event) const {
    return stage_.to_design(event.position());
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (detached_) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.fillRect(event->rect(), to_qcolor(form_.back_color()));
    // Everything below is drawn in design pixels: text is laid out at its
    // design size and drawn at the scaled size, pictures are scaled smoothly
    // from their source pixels (and the screen's pixels at a device pixel
    // ratio above 1).
    painter.scale(stage_.scale, stage_.scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QRect dirty = stage_.to_design(event->rect());
    if (const QPixmap* picture = pictures_.find(form_.picture())) {
        // The background picture sits at the top-left corner at its own size.
        painter.drawPixmap(QPoint(0, 0), *picture);
    }
    for (Control* c : graphics_) {
        if (!c->visible() || !paint_bounds(*c).intersects(dirty)) continue;
        paint_control(painter, *c, pictures_);
    }
    // The ring comes last, over everything the game painted round it.
    if (focus_ring_bounds(ring_).intersects(dirty)) paint_focus_ring(painter, ring_, ring_back_);
    painter.end();
    if (on_painted) on_painted();
}

Control* Canvas::control_at(QPoint point) const {
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        Control* c = *it;
        if (!c->visible() || !takes_mouse(*c) || !control_rect(*c).contains(point)) continue;
        return c->enabled() ? c : nullptr;
    }
    return nullptr;
}

QCursor Canvas::pointer_at(QPoint point) const {
    const Control* c = control_at(point);
    int code = c ? c->mouse_pointer() : pointer_default;
    if (code == pointer_no_drop) return QCursor(Qt::ForbiddenCursor);
    if (code == pointer_custom)
        return pictures_.hand_cursor(form_.hand_picture(), stage_.scale, devicePixelRatioF());
    return QCursor(Qt::ArrowCursor);
}

void Canvas::show_pointer(QPoint point) {
    if (detached_) return;
    const Control* c = control_at(point);
    int code = c ? c->mouse_pointer() : pointer_default;
    if (code == shown_pointer_) return;
    shown_pointer_ = code;
    if (code == pointer_default)
        unsetCursor();
    else
        setCursor(pointer_at(point));
}

void Canvas::refresh_pointer() {
    if (underMouse()) show_pointer(stage_.to_design(QPointF(mapFromGlobal(QCursor::pos()))));
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || detached_) return;
    pressed_ = control_at(design_point(*event));
    swallow_release_ = false;
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || detached_) return;
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (swallow_release_) {
        swallow_release_ = false;
        return;
    }
    if (pressed && pressed == control_at(design_point(*event)) && on_click) on_click(*pressed);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || detached_) return;
    // The second click of a double click is the double click, not a click.
    swallow_release_ = true;
    pressed_ = nullptr;
    if (Control* c = control_at(design_point(*event)); c && on_dblclick) on_dblclick(*c);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    show_pointer(design_point(*event));
}

void Canvas::leaveEvent(QEvent*) {
    shown_pointer_ = -1;
}

} // namespace cosmo
