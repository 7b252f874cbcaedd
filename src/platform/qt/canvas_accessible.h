#pragma once

class QAccessibleInterface;
class QString;

namespace cosmo {

class Canvas;
class Control;

// Screen readers see the painted controls of a canvas (cards, labels,
// pictures, labels that work as buttons) as children of the canvas, mixed
// with its real widgets in reading order (top to bottom, left to right), each
// with a role, a name and its state, then the window's status line, which
// carries what is announced. A window is a frame named by its caption.
// Installed once.
void install_canvas_accessibility();

// The accessible object of a painted control, for focus notices; nullptr
// when a reader has nothing to read there.
QAccessibleInterface* painted_accessible(Canvas& canvas, const Control& control);

// The canvas's announcement changed from before: screen readers are told
// through the window's status line (its name and text change).
void announcement_changed(Canvas& canvas, const QString& before);

} // namespace cosmo
