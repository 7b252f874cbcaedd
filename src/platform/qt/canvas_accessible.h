#pragma once

class QAccessibleInterface;

namespace cosmo {

class Canvas;
class Control;

// Screen readers see the painted controls of a canvas (cards, labels,
// pictures, labels that work as buttons) as children of the canvas, beside
// its real widgets, each with a role, a name and its state. Installed once.
void install_canvas_accessibility();

// The accessible object of a painted control, for focus notices; nullptr
// when a reader has nothing to read there.
QAccessibleInterface* painted_accessible(Canvas& canvas, const Control& control);

} // namespace cosmo
