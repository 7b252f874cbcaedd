#include "session/game_controls.h"

namespace cosmo {

namespace {

constexpr int status_text = rgb(255, 255, 160);
constexpr int card_edge_colour = rgb(192, 192, 0);
constexpr int name_button_face = rgb(192, 255, 255);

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

Label& status_label(Form& form, const char* name, int left, int width, const std::string& caption) {
    Label& l = game_label(form, name, -1, left, 5, width, 18, game_font("Arial", 10), status_text);
    l.set_caption(caption);
    l.set_word_wrap(false);
    return l;
}

Label& banner_label(Form& form, const char* name, const std::string& caption, int left, int top,
                    int width, int height, double size, int fore) {
    Label& l = game_label(form, name, -1, left, top, width, height, game_font("Arial", size), fore);
    l.set_caption(caption);
    l.set_alignment(Alignment::center);
    l.hide();
    return l;
}

CommandButton& game_button(Form& form, const char* name, int index, const std::string& caption,
                           int left, int top, int width, int height) {
    CommandButton& b = form.add_button(name, index);
    b.set_caption(caption);
    b.move(left, top, width, height);
    b.set_font(game_font("Arial", 10));
    return b;
}

Shape& add_card_frame(Form& form, int index, int width, int height) {
    Shape& frame = form.add_shape("Shape1", index);
    frame.move(0, 0, width, height);
    frame.set_border_style(BorderStyle::none);
    frame.set_border_width(2);
    frame.set_border_color(window_text);
    frame.set_back_style(BackStyle::transparent);
    return frame;
}

Shape& add_card_edge(Form& form, int index, int width, int height, int border_width) {
    Shape& edge = form.add_shape("card_border_shape", index);
    edge.move(0, 0, width, height);
    edge.set_border_width(border_width);
    edge.set_border_color(card_edge_colour);
    edge.set_back_style(BackStyle::transparent);
    return edge;
}

Label& add_card_panel(Form& form, int index, int width, int height, int back) {
    Label& panel = game_label(form, "capsule_title_background", index, 0, 0, width, height,
                              game_font("Arial", 10), black);
    panel.set_back_style(BackStyle::opaque);
    panel.set_back_color(back);
    return panel;
}

Image& add_card_picture(Form& form, int index, int size) {
    Image& picture = form.add_image("Image1", index);
    picture.move(0, 0, size, size);
    picture.set_stretch(true);
    picture.hide();
    return picture;
}

Label& add_card_title(Form& form, int index, int width, int height, double size) {
    Label& title = game_label(form, "capsule_title", index, 0, 0, width, height,
                              game_font("Arial", size), black);
    title.set_back_style(BackStyle::opaque);
    title.set_back_color(white);
    title.set_alignment(Alignment::center);
    return title;
}

Label& add_name_button(Form& form, int index, int width, int height, double size) {
    Label& name = game_label(form, "correct_choice", index, 0, 0, width, height,
                             game_font("Arial", size), black);
    name.set_back_style(BackStyle::opaque);
    name.set_back_color(name_button_face);
    name.set_alignment(Alignment::center);
    name.set_word_wrap(false);
    name.hide();
    return name;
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
