#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace cosmo {

class Form;

// The ring round the control with the keyboard focus: a thick band between
// two lines, bright yellow between black on the dark sky and on dark panels,
// deep blue between white on light ones (the yellow study and review panels,
// white cards), so that it stands out at least 3:1 from what is round it. It
// lies outside the control and outside the frames drawn round a card, in the
// gap between cards, so it hides nothing the game draws there.

// What the ring goes round, in client pixels; empty without a focus.
QRect focus_ring_target(const Form& form);
// Every pixel the ring paints round a target.
QRect focus_ring_bounds(const QRect& target);
// The colour behind the ring: the topmost filled panel it lies on, else the
// window's own colour (a window with a picture is the dark sky).
QColor focus_ring_background(const Form& form, const QRect& target);
// The ring's band and its edge lines for a background.
struct RingColors {
    QColor band;
    QColor edge;
};
RingColors focus_ring_colors(const QColor& background);
void paint_focus_ring(QPainter& painter, const QRect& target, const QColor& background);
// The contrast ratio of two colours (1 to 21).
double contrast_ratio(const QColor& a, const QColor& b);

} // namespace cosmo
