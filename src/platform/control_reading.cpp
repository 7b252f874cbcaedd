#include "platform/control_reading.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/focus.h"
#include "platform/form.h"

namespace cosmo {

namespace {

bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Shadows and panels behind a caption repeat it or show nothing.
bool is_backing(const Control& control) {
    return control.decorative() || ends_with(control.name(), "_black") ||
           ends_with(control.name(), "_background");
}

// A caption as one line: the game breaks lines with CR and CR LF.
std::string one_line(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else if (c != '&') {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// What a picture shows, "" for no picture or one the game cannot describe
// (a decoration, a red cross whose verdict is announced instead).
std::string picture_name(const Image& image) {
    if (image.picture().empty()) return {};
    const auto& describe = image.form().desktop().describe_picture;
    return describe ? describe(image.picture()) : std::string {};
}

std::string own_name(const Control& control) {
    if (!control.visible()) return {};
    if (auto* label = dynamic_cast<const Label*>(&control)) return one_line(label->caption());
    if (auto* image = dynamic_cast<const Image*>(&control)) return picture_name(*image);
    return {};
}

// A card or a picture that works as a button is read even when the game
// cannot describe its picture.
std::string picture_or_unknown(const Control& control) {
    std::string name = own_name(control);
    if (name.empty() && control.visible() && control.kind() == ControlKind::image &&
        !static_cast<const Image&>(control).picture().empty())
        return "Picture";
    return name;
}

bool reacts(const Control& control) {
    return control.on_click && control.mouse_pointer() == pointer_custom;
}

} // namespace

std::optional<ControlReading> read_control(const Control& control) {
    if (!control.visible()) return std::nullopt;
    ControlReading reading;
    switch (control.kind()) {
    case ControlKind::command_button:
        reading.role = ReadingRole::button;
        reading.name = one_line(static_cast<const CommandButton&>(control).caption());
        reading.activatable = control.enabled();
        return reading;
    case ControlKind::text_box:
        reading.role = ReadingRole::text_field;
        reading.name = control.accessible_name();
        reading.value = static_cast<const TextBox&>(control).text();
        return reading;
    case ControlKind::list_box:
        reading.role = ReadingRole::list;
        reading.name = control.accessible_name();
        reading.value = static_cast<const ListBox&>(control).text();
        return reading;
    case ControlKind::rich_text_box:
        reading.role = ReadingRole::document;
        reading.value = static_cast<const RichTextBox&>(control).text();
        return reading;
    case ControlKind::label:
    case ControlKind::image:
        break;
    default:
        return std::nullopt;
    }
    if (is_backing(control)) return std::nullopt;
    if (const Control* partner = control.focus_partner()) {
        // A card: the title's text (a subject name or a clue) and the picture.
        const Control& title = control.kind() == ControlKind::label ? control : *partner;
        const Control& picture = control.kind() == ControlKind::label ? *partner : control;
        reading.role = ReadingRole::card;
        reading.name = own_name(title);
        std::string shown = picture_or_unknown(picture);
        if (!shown.empty()) reading.name += (reading.name.empty() ? "" : ", ") + shown;
        reading.activatable = reacts(control) || reacts(*partner);
        auto chosen = [](const Control& c) { return c.is_chosen && c.is_chosen(); };
        reading.chosen = chosen(control) || chosen(*partner);
        return reading;
    }
    reading.activatable = reacts(control) && control.enabled();
    reading.name = reading.activatable ? picture_or_unknown(control) : own_name(control);
    if (reading.activatable) {
        reading.role = ReadingRole::button; // a label or picture that works as a button
    } else {
        reading.role =
            control.kind() == ControlKind::label ? ReadingRole::text : ReadingRole::picture;
        if (reading.name.empty()) return std::nullopt;
    }
    return reading;
}

namespace {

// A filled panel drawn in front hides what lies wholly under it (the summary
// under its progress chart or its review of mistakes): a screen reader must
// not read what the player cannot see.
bool hidden_under_a_panel(const Form& form, const Control& c) {
    for (const auto& owned : form.controls()) {
        const Control& panel = *owned;
        if (&panel == &c || !panel.visible() || panel.z() <= c.z()) continue;
        const bool filled = (panel.kind() == ControlKind::shape &&
                             static_cast<const Shape&>(panel).back_style() == BackStyle::opaque) ||
                            (panel.kind() == ControlKind::label &&
                             static_cast<const Label&>(panel).back_style() == BackStyle::opaque);
        if (filled && panel.left() <= c.left() && panel.top() <= c.top() &&
            panel.right() >= c.right() && panel.bottom() >= c.bottom())
            return true;
    }
    return false;
}

} // namespace

std::vector<Control*> readable_painted_controls(const Form& form) {
    std::vector<Control*> out;
    if (!form.loaded()) return out;
    for (const auto& owned : form.controls()) {
        Control& c = *owned;
        if (c.kind() != ControlKind::label && c.kind() != ControlKind::image) continue;
        if (!read_control(c)) continue;
        if (hidden_under_a_panel(form, c)) continue;
        // A card is read once, through its title unless only its picture shows.
        if (const Control* partner = c.focus_partner();
            partner && c.kind() == ControlKind::image && partner->visible())
            continue;
        out.push_back(&c);
    }
    sort_reading_order(out);
    return out;
}

} // namespace cosmo
