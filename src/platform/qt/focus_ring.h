#pragma once

#include <QRect>

class QPainter;

namespace cosmo {

class Form;

// The ring round the control with the keyboard focus: thick, bright yellow
// between two black lines, so it shows on the dark sky and on white cards
// alike. It lies outside the control and outside the frames drawn round a
// card, in the gap between cards, so it hides nothing the game draws there.

// What the ring goes round, in client pixels; empty without a focus.
QRect focus_ring_target(const Form& form);
// Every pixel the ring paints round a target.
QRect focus_ring_bounds(const QRect& target);
void paint_focus_ring(QPainter& painter, const QRect& target);

} // namespace cosmo
