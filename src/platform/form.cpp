#include "platform/form.h"

#include "platform/desktop.h"
#include "platform/focus.h"
#include "platform/property_writer.h"

#include <algorithm>
#include <limits>

namespace cosmo {

std::string Form::tx(const char* context, const char* source) const {
    return desktop_.tx(context, source);
}

Form::Form(Desktop& desktop, std::string name) : desktop_ {desktop}, name_ {std::move(name)} {
    desktop_.register_form(*this);
}

Form::~Form() = default;

void Form::load() {
    if (loaded_) return;
    focus_ = nullptr;
    controls_.clear();
    visible_ = false;
    left_ = 0;
    top_ = 0;
    width_ = design_width_;
    height_ = design_height_;
    picture_.clear();
    build();
    loaded_ = true;
    changed();
    desktop_.form_loaded(*this);
    on_load();
}

void Form::show() {
    load();
    if (!loaded_) return; // the load handler closed the window again
    if (!visible_) {
        visible_ = true;
        // As the toolkits do, a window that shows takes the focus into its
        // first windowed control; a board without one waits for Tab.
        if (!focused()) {
            auto order = focus_order(*this);
            auto first = std::find_if(order.begin(), order.end(), [](const Control* c) {
                return is_windowed_stop(*c) && !c->late_stop();
            });
            if (first != order.end())
                focus_ = *first;
            else
                focus_wanted_ = true; // the first windowed control to show takes it
        }
        changed();
    }
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    changed();
}

bool Form::unload() {
    return finish_unload(true, false);
}
bool Form::close_by_user() {
    return finish_unload(true, true);
}
void Form::force_unload() {
    finish_unload(false, false);
}

bool Form::finish_unload(bool ask, bool by_user) {
    if (!loaded_) return true;
    if (ask && !on_query_unload(by_user)) return false;
    if (!loaded_) return true; // the handler unloaded the window itself
    on_unload();
    loaded_ = false;
    visible_ = false;
    changed();
    desktop_.form_unloaded(*this);
    focus_ = nullptr;
    focus_wanted_ = false;
    desktop_.retire(std::move(controls_));
    controls_.clear();
    return true;
}

void Form::key_press(int key) {
    if (loaded_) on_key_press(key);
}

Control* Form::focused() const {
    if (!loaded_ || !focus_) return nullptr;
    if (focus_->visible()) return focus_;
    // A card whose picture went keeps the focus on its title.
    Control* partner = focus_->focus_partner();
    return partner && partner->visible() ? partner : nullptr;
}

void Form::keep_focus() {
    // Runs after every event (every timer tick): most windows have nothing to do.
    if (!visible() || focused() || (!focus_ && !focus_wanted_)) return;
    auto order = focus_order(*this);
    std::erase_if(order, [](const Control* c) { return c->late_stop(); });
    if (order.empty()) return;
    Control* next = nullptr;
    if (focus_) {
        // The control that went still knows where it was.
        const FocusBox gone = stop_bounds(*focus_);
        long best = std::numeric_limits<long>::max();
        for (Control* c : order) {
            const FocusBox here = stop_bounds(*c);
            const long dx = here.center_x() - gone.center_x();
            const long dy = here.center_y() - gone.center_y();
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                next = c;
            }
        }
    } else if (focus_wanted_) {
        // A button first, so that Enter does what the window now offers.
        auto first = std::find_if(order.begin(), order.end(), [](const Control* c) {
            return is_windowed_stop(*c) && c->kind() == ControlKind::command_button;
        });
        if (first == order.end())
            first = std::find_if(order.begin(), order.end(),
                                 [](const Control* c) { return is_windowed_stop(*c); });
        if (first != order.end()) next = *first;
    }
    if (next) set_focus(next);
}

void Form::set_focus(Control* control) {
    focus_wanted_ = false;
    if (focus_ == control) return;
    focus_ = control;
    changed();
}

void Form::key_down(NavKey key) {
    if (!loaded_) return;
    Control* focus = focused();
    switch (key) {
    case NavKey::tab:
    case NavKey::shift_tab:
        if (Control* next = next_stop(*this, focus, key == NavKey::tab))
            set_focus(next);
        else
            on_key_press(nav_key_code(key)); // a window without stops keeps its own key
        return;
    case NavKey::left:
    case NavKey::right:
    case NavKey::up:
    case NavKey::down:
        if (focus && takes_key_itself(*focus, key)) {
            press_focused(*focus, key);
            return;
        }
        if (Control* next = neighbour_stop(*this, focus, key)) set_focus(next);
        return;
    case NavKey::enter:
    case NavKey::space:
        if (focus) {
            press_focused(*focus, key);
            return;
        }
        if (key == NavKey::enter) {
            for (const auto& c : controls_) {
                auto* button = dynamic_cast<CommandButton*>(c.get());
                if (button && button->is_default() && button->visible() && button->enabled()) {
                    button->click();
                    return;
                }
            }
        }
        on_key_press(nav_key_code(key));
        return;
    case NavKey::escape:
        on_escape();
        return;
    case NavKey::f11:
        return; // the host's own key (full screen); the game has none
    }
}

// What the focused control does with a key, as the toolkit's widgets do it:
// a text box types and hears every key, a list box moves its selection with
// the arrows and hears Enter, any other control is pressed by Enter and Space.
void Form::press_focused(Control& control, NavKey key) {
    const int code = nav_key_code(key);
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        if (code >= 0) box->key_press(code);
        if (key == NavKey::space && box->form().focused() == box) box->set_text(box->text() + " ");
        return;
    }
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        if (key == NavKey::up || key == NavKey::down) {
            const int last = static_cast<int>(list->items().size()) - 1;
            int index = list->list_index() + (key == NavKey::down ? 1 : -1);
            if (list->list_index() < 0) index = 0;
            index = std::clamp(index, 0, last);
            if (last < 0 || index == list->list_index()) return;
            list->set_list_index(index);
            list->click();
        } else if (key == NavKey::enter) {
            list->key_press(code);
        }
        return;
    }
    if (key != NavKey::enter && key != NavKey::space) return;
    // Pressed like a click, and like a click it does nothing on a control
    // that is disabled.
    if (control.visible() && control.enabled()) control.click();
}

void Form::set_caption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

void Form::set_picture(std::string file) {
    if (picture_ == file) return;
    picture_ = std::move(file);
    changed();
}

void Form::set_back_color(int color) {
    if (back_color_ == color) return;
    back_color_ = color;
    changed();
}

void Form::set_left(int twips) {
    if (left_ == twips) return;
    left_ = twips;
    changed();
}
void Form::set_top(int twips) {
    if (top_ == twips) return;
    top_ = twips;
    changed();
}
void Form::set_width(int twips) {
    if (width_ == twips) return;
    width_ = twips;
    changed();
}
void Form::set_height(int twips) {
    if (height_ == twips) return;
    height_ = twips;
    changed();
}
void Form::move(int left, int top) {
    set_left(left);
    set_top(top);
}

void Form::set_design_size(int width_twips, int height_twips) {
    design_width_ = width_twips;
    design_height_ = height_twips;
    width_ = width_twips;
    height_ = height_twips;
}

Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

std::string Form::hand_picture() const {
    if (auto* image = dynamic_cast<Image*>(find("hand_icon_image"))) return image->picture();
    return {};
}

int Form::next_front_z() {
    int z = 0;
    for (const auto& c : controls_)
        z = std::max(z, c->z() + 1);
    return z;
}

int Form::next_back_z() {
    int z = 0;
    for (const auto& c : controls_)
        z = std::min(z, c->z() - 1);
    return z;
}

MenuItem& Form::add_menu(std::string name, int index, std::string caption, MenuItem* parent) {
    MenuItem& item = add<MenuItem>(std::move(name), index, parent);
    item.set_caption(std::move(caption));
    return item;
}

Timer& Form::add_timer(std::string name, int interval_ms, int index) {
    Timer& timer = add<Timer>(std::move(name), index);
    timer.set_interval(interval_ms);
    return timer;
}

void Form::describe(PropertyWriter& out) const {
    out.write("name", name_);
    out.write("loaded", loaded_);
    out.write("visible", visible());
    out.write("caption", caption_);
    out.write("left", left_);
    out.write("top", top_);
    out.write("width", width_);
    out.write("height", height_);
    out.write("picture", picture_);
    out.write("back_color", back_color_);
    if (const Control* focus = focused())
        out.write("focus", focus_reference(*focus));
    else
        out.write_null("focus");
}

} // namespace cosmo
