#pragma once

#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPainter;

namespace cosmo {

class Control;
class Label;
class PictureCache;

// Labels, images, shapes and lines are drawn by their window, not by widgets
// of their own, as in the classic toolkits: these paint one of them.
bool is_graphical(const Control& control);
void paint_control(QPainter& painter, const Control& control, PictureCache& pictures);
// The client rectangle a graphical control may paint into.
QRect paint_bounds(const Control& control);

// Captions are never cut: a caption that does not fit its label at the
// label's font (a word wider than the label, lines below its bottom) is drawn
// at the largest size that fits. The label's font in the game stays as set.
QFont caption_font(const Label& label);
// Whether text in this font fits a box of design pixels.
bool caption_fits(const QString& text, const QFont& font, const QSizeF& box, bool word_wrap);

} // namespace cosmo
