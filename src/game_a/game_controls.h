#pragma once

#include "platform/form.h"

namespace cosmo {

// Small makers of the controls that both matching windows build the same way.

Font game_font(const char* name, double size, bool bold = true);

// A label with a clear back, at the given place, font and text colour.
Label& game_label(Form& form, const char* name, int index, int left, int top, int width, int height,
                  const Font& f, int fore = white);

// A label of the status line along the top edge, in the status text colour.
Label& status_label(Form& form, const char* name, int left, int width, const char* caption);

// A hidden, centred announcement ("100 Percent Correct!!!", "Game Over").
Label& banner_label(Form& form, const char* name, const char* caption, int left, int top, int width,
                    int height, double size, int fore);

CommandButton& game_button(Form& form, const char* name, int index, const char* caption, int left,
                           int top, int width, int height);

// The status bar picture behind the status line.
Image& status_bar(Form& form, int width);

// The essay view's backdrop colour.
inline constexpr int essay_backdrop = rgb(24, 32, 72);

} // namespace cosmo
