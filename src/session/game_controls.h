#pragma once

#include "platform/form.h"

namespace cosmo {

// Small makers of the controls that both matching windows build the same way.

Font game_font(const char* name, double size, bool bold = true);

// A label with a clear back, at the given place, font and text colour.
Label& game_label(Form& form, const char* name, int index, int left, int top, int width, int height,
                  const Font& f, int fore = white);

// A label of the status line along the top edge, in the status text colour.
Label& status_label(Form& form, const char* name, int left, int width, const std::string& caption);

// A hidden, centred announcement ("100 Percent Correct!!!", "Game Over").
Label& banner_label(Form& form, const char* name, const std::string& caption, int left, int top,
                    int width, int height, double size, int fore);

CommandButton& game_button(Form& form, const char* name, int index, const std::string& caption,
                           int left, int top, int width, int height);

// The status bar picture behind the status line.
Image& status_bar(Form& form, int width);

// The parts of a card place, in their design state. The frame round the
// card is invisible until the card is picked; the fixed edge is olive.
Shape& add_card_frame(Form& form, int index, int width, int height);
Shape& add_card_edge(Form& form, int index, int width, int height, int border_width);
// The card's background behind its title, opaque in the given colour.
Label& add_card_panel(Form& form, int index, int width, int height, int back);
// The card's picture, stretched, hidden.
Image& add_card_picture(Form& form, int index, int size);
// The card's title: black on white, centred, "Arial" bold.
Label& add_card_title(Form& form, int index, int width, int height, double size);
// A level's name button, hidden: "Arial" bold on light cyan, one line.
Label& add_name_button(Form& form, int index, int width, int height, double size);

// The essay view's backdrop colour.
inline constexpr int essay_backdrop = rgb(24, 32, 72);
// Room left round an essay box for the keyboard focus ring, which is drawn
// outside a control: no other control may lie there.
inline constexpr int essay_ring_room = 8;

} // namespace cosmo
