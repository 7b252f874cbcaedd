#include "platform/focus.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/units.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cosmo {

namespace {

bool is_windowed_kind(ControlKind kind) {
    return kind == ControlKind::command_button || kind == ControlKind::text_box ||
           kind == ControlKind::list_box || kind == ControlKind::rich_text_box;
}

FocusBox box_of(const Control& c) {
    return {c.left(), c.top(), c.right(), c.bottom()};
}

} // namespace

void sort_reading_order(std::vector<Control*>& stops) {
    std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
        return stop_bounds(*a).top < stop_bounds(*b).top;
    });
    auto row_start = stops.begin();
    while (row_start != stops.end()) {
        const int middle = stop_bounds(**row_start).center_y();
        auto row_end = std::find_if(row_start, stops.end(), [middle](const Control* c) {
            return stop_bounds(*c).top >= middle;
        });
        if (row_end == row_start) ++row_end;
        std::stable_sort(row_start, row_end, [](const Control* a, const Control* b) {
            return stop_bounds(*a).left < stop_bounds(*b).left;
        });
        row_start = row_end;
    }
}

bool is_windowed_stop(const Control& control) {
    return is_windowed_kind(control.kind()) && control.visible() && control.enabled() &&
           control.tab_stop();
}

bool is_painted_stop(const Control& control) {
    return (control.kind() == ControlKind::label || control.kind() == ControlKind::image) &&
           control.visible() && control.enabled() && control.on_click &&
           control.mouse_pointer() == pointer_custom;
}

FocusBox stop_bounds(const Control& control) {
    FocusBox box = box_of(control);
    const Control* partner = control.focus_partner();
    if (partner && partner->visible()) {
        FocusBox other = box_of(*partner);
        box.left = std::min(box.left, other.left);
        box.top = std::min(box.top, other.top);
        box.right = std::max(box.right, other.right);
        box.bottom = std::max(box.bottom, other.bottom);
    }
    return box;
}

std::vector<Control*> focus_order(const Form& form, const Control* keep) {
    std::vector<Control*> windowed;
    std::vector<Control*> painted;
    std::vector<Control*> aids;
    if (!form.loaded()) return windowed;
    auto counts = [keep](const Control& c) {
        return &c == keep ? c.visible() : is_windowed_stop(c) || is_painted_stop(c);
    };
    for (const auto& owned : form.controls()) {
        Control& c = *owned;
        if (!counts(c)) continue;
        if (is_windowed_kind(c.kind())) {
            // An aid button comes after everything the game itself offers, so
            // the game's own keys keep their order.
            (c.late_stop() ? aids : windowed).push_back(&c);
            continue;
        }
        if (c.kind() != ControlKind::label && c.kind() != ControlKind::image) continue;
        // A card shows as one stop: the kept control, else its picture.
        const Control* partner = c.focus_partner();
        if (partner && counts(*partner)) {
            const Control* lead = nullptr;
            if (&c == keep || partner == keep)
                lead = keep;
            else if (c.kind() == ControlKind::image)
                lead = &c;
            else if (partner->kind() == ControlKind::image)
                lead = partner;
            else
                lead = std::find(painted.begin(), painted.end(), partner) != painted.end() ? partner
                                                                                           : &c;
            if (lead != &c) continue;
        }
        painted.push_back(&c);
    }
    sort_reading_order(painted);
    windowed.insert(windowed.end(), painted.begin(), painted.end());
    windowed.insert(windowed.end(), aids.begin(), aids.end());
    return windowed;
}

Control* next_stop(const Form& form, const Control* from, bool forward) {
    auto order = focus_order(form, from);
    if (order.empty()) return nullptr;
    auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) {
        if (forward) return order.front();
        // Backwards from nowhere starts at the game's own last control.
        auto last = std::find_if(order.rbegin(), order.rend(),
                                 [](const Control* c) { return !c->late_stop(); });
        return last != order.rend() ? *last : order.back();
    }
    auto index = static_cast<std::size_t>(at - order.begin());
    const std::size_t n = order.size();
    return order[forward ? (index + 1) % n : (index + n - 1) % n];
}

Control* neighbour_stop(const Form& form, const Control* from, NavKey arrow) {
    auto order = focus_order(form, from);
    if (order.empty()) return nullptr;
    if (!from || std::find(order.begin(), order.end(), from) == order.end()) {
        auto painted = std::find_if(order.begin(), order.end(),
                                    [](const Control* c) { return !is_windowed_kind(c->kind()); });
        return painted != order.end() ? *painted : order.front();
    }
    const FocusBox here = stop_bounds(*from);
    Control* best = nullptr;
    long best_score = std::numeric_limits<long>::max();
    for (Control* c : order) {
        if (c == from || c == from->focus_partner()) continue;
        // The arrows move among the game's own controls and among the aids,
        // never from one to the other.
        if (c->late_stop() != from->late_stop()) continue;
        const FocusBox there = stop_bounds(*c);
        const long dx = there.center_x() - here.center_x();
        const long dy = there.center_y() - here.center_y();
        long along = 0;
        long across = 0;
        // A stop lies that way when it starts beyond the middle of this one,
        // so a card of another size in the same column is not "to the right".
        bool beyond = false;
        switch (arrow) {
        case NavKey::left:
            along = -dx;
            across = dy;
            beyond = there.right <= here.center_x();
            break;
        case NavKey::right:
            along = dx;
            across = dy;
            beyond = there.left >= here.center_x();
            break;
        case NavKey::up:
            along = -dy;
            across = dx;
            beyond = there.bottom <= here.center_y();
            break;
        case NavKey::down:
            along = dy;
            across = dx;
            beyond = there.top >= here.center_y();
            break;
        default:
            return nullptr;
        }
        if (!beyond || along <= 0) continue;
        // Straight on beats a step sideways: a card in the same row or column
        // wins over a nearer one on a diagonal.
        const long score = along + 2 * std::labs(across);
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

bool takes_key_itself(const Control& control, NavKey key) {
    switch (control.kind()) {
    case ControlKind::text_box:
        return key == NavKey::left || key == NavKey::right || key == NavKey::space;
    case ControlKind::list_box:
        return key == NavKey::up || key == NavKey::down;
    default:
        return false;
    }
}

std::string focus_reference(const Control& control) {
    if (control.index() < 0) return control.name();
    return control.name() + "(" + std::to_string(control.index()) + ")";
}

} // namespace cosmo
