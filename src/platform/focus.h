#pragma once

#include "platform/nav_keys.h"

#include <string>
#include <vector>

namespace cosmo {

class Control;
class Form;

// A rectangle in the form's control units.
struct FocusBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int center_x() const { return (left + right) / 2; }
    int center_y() const { return (top + bottom) / 2; }
};

// A control that takes the keyboard focus as the toolkit's own widgets do:
// a visible, enabled button, text box, list box or rich-text box.
bool is_windowed_stop(const Control& control);
// A painted label or picture that the game treats as clickable right now:
// visible, enabled, with a click handler and the hand pointer.
bool is_painted_stop(const Control& control);

// The focus order of a window: its windowed stops in the order they were
// made, then its painted stops in reading order (rows from the top, each
// row from the left), then the aids beside the game (late stops). A card's title and picture are
// one stop, shown by its picture unless `keep` is its title. `keep`, the control that has the
// focus, stays in the order while it is visible, even when it no longer reacts, so that Tab goes on
// from where it is.
std::vector<Control*> focus_order(const Form& form, const Control* keep = nullptr);

// Orders controls as a reader reads a page: rows from the top (a control
// joins a row while its top lies above the middle of the row's first one),
// each row from the left.
void sort_reading_order(std::vector<Control*>& controls);

// The area of a stop: the control, with its card partner when that shows.
FocusBox stop_bounds(const Control& control);

// The stop after (or before) `from` in the focus order, wrapping round;
// the first (or last) stop when nothing has the focus; nullptr without stops.
Control* next_stop(const Form& form, const Control* from, bool forward);

// The nearest stop in the direction of an arrow key, judged by the stops'
// positions, so a board's rows and columns follow from where its cards lie.
// Without a focus, the first painted stop (or the first stop). nullptr when
// nothing lies that way.
Control* neighbour_stop(const Form& form, const Control* from, NavKey arrow);

// True for a key the focused control uses itself rather than to move the
// focus: a text box's caret keys and Space, a list box's Up and Down.
bool takes_key_itself(const Control& control, NavKey key);

// The driver's reference of a control within its form: "Image1(3)", "ok_button".
std::string focus_reference(const Control& control);

} // namespace cosmo
