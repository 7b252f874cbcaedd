#include "game_a/game_controls.h"

namespace cosmo {

namespace {

constexpr int status_text = rgb(255, 255, 160);

} // namespace

Font game_font(const char* name, double size, bool bold) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

Label& game_label(Form& form, const char* name, int index, int left, int top, int width, int height,
                  const Font& f, int fore) {
    Label& l = form.add_label(name, index);
    l.move(left, top, width, height);
    l.set_font(f);
    l.set_fore_color(fore);
    l.set_back_style(BackStyle::transparent);
    return l;
}

Label& status_label(Form& form, const char* name, int left, int width, const char* caption) {
    Label& l = game_label(form, name, -1, left, 5, width, 18, game_font("Arial", 10), status_text);
    l.set_caption(caption);
    l.set_word_wrap(false);
    return l;
}

Label& banner_label(Form& form, const char* name, const char* caption, int left, int top, int width,
                    int height, double size, int fore) {
    Label& l = game_label(form, name, -1, left, top, width, height, game_font("Arial", size), fore);
    l.set_caption(caption);
    l.set_alignment(Alignment::center);
    l.hide();
    return l;
}

CommandButton& game_button(Form& form, const char* name, int index, const char* caption, int left,
                           int top, int width, int height) {
    CommandButton& b = form.add_button(name, index);
    b.set_caption(caption);
    b.move(left, top, width, height);
    b.set_font(game_font("Arial", 10));
    return b;
}

Image& status_bar(Form& form, int width) {
    Image& bar = form.add_image("status_bar_image");
    bar.move(0, 0, width, 28);
    bar.set_stretch(true);
    bar.set_picture("status_bar.bmp");
    bar.set_mouse_pointer(pointer_no_drop);
    return bar;
}

} // namespace cosmo
