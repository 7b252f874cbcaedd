#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cosmo {

class Control;
class Form;

// What a screen reader says about a control.
enum class ReadingRole { button, card, text_field, list, document, text, picture };

struct ControlReading {
    ReadingRole role = ReadingRole::text;
    std::string name;  // a caption, a card's subject or clue, a picture's subject
    std::string value; // the text of a text box, list entry or essay
    bool activatable = false;
    bool chosen = false;
};

// The reading of a visible control a player can activate or read; nothing
// for shapes, lines, timers, menus, empty labels and the shadow twins that
// only repeat a caption one pixel off.
std::optional<ControlReading> read_control(const Control& control);

// The painted controls of a window a screen reader lists, in reading order:
// one entry per card (its title and picture together), the labels with text,
// the pictures.
std::vector<Control*> readable_painted_controls(const Form& form);

} // namespace cosmo
