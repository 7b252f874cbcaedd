#include "platform/qt/control_painter.h"

#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/qt/chart_painter.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace cosmo {

namespace {

// The flags a label's caption is laid out with.
int caption_flags(const Label& label) {
    return (label.alignment() == Alignment::center ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignTop | (label.word_wrap() ? Qt::TextWordWrap : 0);
}

void paint_label(QPainter& painter, const Label& label) {
    QRect rect = control_rect(label);
    if (rect.isEmpty()) return;
    if (label.back_style() == BackStyle::opaque)
        painter.fillRect(rect, to_qcolor(label.back_color()));
    if (label.caption().empty()) return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    QString text = with_line_breaks(label.caption());
    painter.setFont(caption_font(label));
    // A disabled label shows its text greyed, as the classic toolkits do.
    painter.setPen(label.enabled() ? to_qcolor(label.fore_color()) : QColor(128, 128, 128));
    painter.drawText(QRectF(rect), caption_flags(label), text);
    painter.restore();
}

void paint_image(QPainter& painter, const Image& image, PictureCache& pictures) {
    QRect rect = control_rect(image);
    if (rect.isEmpty() || image.picture().empty()) return;
    const QPixmap* picture = pictures.find(image.picture());
    if (!picture) {
        paint_missing_picture(painter, rect);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (image.stretch()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(rect, *picture);
    } else {
        // At its natural size from the top-left corner, clipped to the control.
        painter.drawPixmap(rect.topLeft(), *picture);
    }
    painter.restore();
}

void paint_rectangle(QPainter& painter, const Shape& shape, const QRect& rect) {
    if (shape.back_style() == BackStyle::opaque)
        painter.fillRect(rect, to_qcolor(shape.back_color()));
    if (shape.border_style() == BorderStyle::none || shape.border_width() <= 0) return;
    // The border lies inside the shape's rectangle, so a wider frame never
    // spills onto its neighbours.
    int w = std::min({shape.border_width(), (rect.width() + 1) / 2, (rect.height() + 1) / 2});
    QColor color = to_qcolor(shape.border_color());
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), color);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), color);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), color);
}

void paint_oval(QPainter& painter, const Shape& shape, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    bool border = shape.border_style() == BorderStyle::solid && shape.border_width() > 0;
    double w =
        border ? std::min<double>(shape.border_width(), std::min(rect.width(), rect.height()) / 2.0)
               : 0.0;
    QRectF inner = QRectF(rect).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    painter.setPen(border ? QPen(to_qcolor(shape.border_color()), w) : Qt::NoPen);
    painter.setBrush(shape.back_style() == BackStyle::opaque ? QBrush(to_qcolor(shape.back_color()))
                                                             : Qt::NoBrush);
    painter.drawEllipse(inner);
    painter.restore();
}

void paint_line(QPainter& painter, const Shape& line) {
    if (line.border_style() == BorderStyle::none || line.border_width() <= 0) return;
    const Form& form = line.form();
    int x1 = to_client_pixels(form, line.left());
    int y1 = to_client_pixels(form, line.top());
    int x2 = to_client_pixels(form, line.left() + line.width());
    int y2 = to_client_pixels(form, line.top() + line.height());
    int w = line.border_width();
    QColor color = to_qcolor(line.border_color());
    if (y1 == y2 || x1 == x2) {
        // Straight lines cover whole pixels, so they stay crisp.
        QRect r = y1 == y2 ? QRect(std::min(x1, x2), y1 - (w - 1) / 2, std::abs(x2 - x1) + 1, w)
                           : QRect(x1 - (w - 1) / 2, std::min(y1, y2), w, std::abs(y2 - y1) + 1);
        painter.fillRect(r, color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    painter.restore();
}

} // namespace

bool caption_fits(const QString& text, const QFont& font, const QSizeF& box, bool word_wrap) {
    QFontMetricsF metrics(font);
    // Laid out in a box of the label's width and unlimited height: a word
    // wider than the label widens the text, lines below the label lengthen it.
    QRectF room(0, 0, box.width(), 1e6);
    QRectF used = metrics.boundingRect(
        room, Qt::AlignLeft | Qt::AlignTop | (word_wrap ? Qt::TextWordWrap : 0), text);
    // The last line's leading is no part of its letters.
    qreal height = used.height() - metrics.leading();
    return used.width() <= box.width() + 0.5 && height <= box.height() + 0.5;
}

QFont caption_font(const Label& label) {
    QFont font = to_qfont(label.font());
    QRect rect = control_rect(label);
    QString text = with_line_breaks(label.caption());
    if (text.isEmpty() || rect.isEmpty() || font.pixelSize() <= 0) return font;
    if (caption_fits(text, font, rect.size(), label.word_wrap())) return font;
    // The largest pixel size at which the whole caption shows, found by
    // halving the range between the smallest readable size and the game's.
    constexpr int smallest = 6;
    int fits = smallest;
    int low = smallest + 1;
    int high = font.pixelSize() - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        font.setPixelSize(middle);
        if (caption_fits(text, font, rect.size(), label.word_wrap())) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setPixelSize(fits);
    return font;
}

bool is_graphical(const Control& control) {
    switch (control.kind()) {
    case ControlKind::label:
    case ControlKind::image:
    case ControlKind::shape:
    case ControlKind::line:
    case ControlKind::chart:
        return true;
    default:
        return false;
    }
}

void paint_control(QPainter& painter, const Control& control, PictureCache& pictures) {
    if (!control.visible()) return;
    switch (control.kind()) {
    case ControlKind::label:
        paint_label(painter, static_cast<const Label&>(control));
        break;
    case ControlKind::image:
        paint_image(painter, static_cast<const Image&>(control), pictures);
        break;
    case ControlKind::shape: {
        const auto& shape = static_cast<const Shape&>(control);
        QRect rect = control_rect(shape);
        if (rect.isEmpty()) break;
        if (shape.shape() == ShapeType::oval)
            paint_oval(painter, shape, rect);
        else
            paint_rectangle(painter, shape, rect);
        break;
    }
    case ControlKind::line:
        paint_line(painter, static_cast<const Shape&>(control));
        break;
    case ControlKind::chart:
        paint_chart(painter, static_cast<const Chart&>(control), control_rect(control));
        break;
    default:
        break;
    }
}

QRect paint_bounds(const Control& control) {
    if (control.kind() != ControlKind::line) return control_rect(control);
    const Form& form = control.form();
    int x1 = to_client_pixels(form, control.left());
    int y1 = to_client_pixels(form, control.top());
    int x2 = to_client_pixels(form, control.left() + control.width());
    int y2 = to_client_pixels(form, control.top() + control.height());
    int pad = static_cast<const Shape&>(control).border_width() / 2 + 2;
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-pad, -pad, pad, pad);
}

} // namespace cosmo
