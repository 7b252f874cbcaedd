/*
 * Builds every control of the study window in its design state and hands back pointers to them in
 * a StudyControls. The note and headings sit over the window background, while the yellow panel
 * holds the subject title, its backing, the picture, the essay box and three buttons. Those panel
 * parts all start hidden, so the page code sets their places, captions and content before showing
 * them. The font, heading and button helpers give each group of controls one look.
 */
#include "study/solarez_study_controls.h"

#include "platform/form.h"
#include "session/app_form.h"

namespace cosmo {

namespace {

// Text over the galaxy background.
constexpr int heading_text = rgb(255, 255, 160);

// The note's place, and the drawn width of its first part in Arial 11.
constexpr int note_left = 462;
constexpr int note_first_part_width = 236;

// Fills a Font by value so that each set_font call gets its own copy.
Font font(const char* name, double size, bool bold) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

// Every heading shares top 16 and height 22, so only left and width tell them apart. Word wrap is
// off so that each caption stays on one line; bold is the default, and the plain first part of the
// note is the one call that turns it off.
Label& heading(Form& form, const char* name, int left, int width, const std::string& caption,
               bool bold = true) {
    Label& l = form.add_label(name);
    l.move(left, 16, width, 22);
    l.set_font(font("Arial", 11, bold));
    l.set_fore_color(heading_text);
    l.set_back_style(BackStyle::transparent);
    l.set_word_wrap(false);
    l.set_caption(caption);
    return l;
}

// Buttons start with no caption, hidden and at left 0. Their top of 474 keeps them inside the
// panel, which runs from 50 to 50 + 462 = 512. Captions and left edges are set when the buttons
// are placed for a page.
CommandButton& button(Form& form, const char* name, int width) {
    CommandButton& b = form.add_button(name);
    b.set_caption("");
    b.move(0, study_button_top, width, 28);
    b.set_font(font("Arial", 10, true));
    b.hide();
    return b;
}

} // namespace

StudyControls build_study_controls(Form& form) {
    StudyControls c;

    c.game_level_label =
        &heading(form, "game_level_label", 24, 80, form.tx("SolarezStudy", "Level S"));
    c.Problem_number_label =
        &heading(form, "Problem_number_label", 110, 160, form.tx("SolarezStudy", "Essay "));
    // The essay-number heading is created but kept out of sight until it is wanted.
    c.Problem_number_label->hide();
    // The note ends near the panel's right edge; "bold." follows the end of
    // its first part.
    c.Label5 = &heading(form, "Label5", note_left, 250,
                        form.tx("SolarezStudy", "Note - Clues in the game appear in "), false);
    // The bold part starts at 462 + 236 = 698, right where the plain part's text ends, so the two
    // read as one sentence.
    c.Label6 = &heading(form, "Label6", note_left + note_first_part_width, 60,
                        form.tx("SolarezStudy", "bold."));

    Shape& panel = form.add_shape("Shape1", 0);
    panel.move(study_panel_left, study_panel_top, study_panel_width, study_panel_height);
    panel.set_back_style(BackStyle::opaque);
    panel.set_back_color(yellow);
    panel.set_border_style(BorderStyle::solid);
    panel.set_border_width(2);
    panel.set_border_color(window_text);
    c.Shape1 = &panel;

    // The backing is sized like the title (width 120) but has no place on the panel yet.
    Label& backing = form.add_label("capsule_title_background", 0);
    backing.move(0, 0, study_name_width, 22);
    backing.hide();
    c.capsule_title_background = &backing;

    Label& name = form.add_label("capsule_title", 0);
    // The title starts at the panel's top edge and as wide as study_name_width; the page code
    // later centres it over the picture.
    name.move(0, study_panel_top, study_name_width, 26);
    name.set_font(font("Arial", 9, true));
    name.set_fore_color(black);
    name.set_back_style(BackStyle::transparent);
    name.set_alignment(Alignment::center);
    name.set_mouse_pointer(pointer_no_drop);
    name.hide();
    c.capsule_title = &name;

    Image& picture = form.add_image("Image1", 0);
    picture.move(0, 0, study_picture_size, study_picture_size);
    // With stretch on, a picture of any size fills the 100 by 100 box.
    picture.set_stretch(true);
    picture.set_mouse_pointer(pointer_no_drop);
    picture.hide();
    c.Image1 = &picture;

    RichTextBox& essay = form.add_rich_text_box("fact_list_rich", 0);
    essay.set_font(font("Times New Roman", 12, false));
    essay.set_back_color(yellow);
    // Width 736 - 8 = 728 is only the design size; the page code narrows the box to 726 so that
    // its scroll bar stays inside the border.
    essay.move(0, 0, study_panel_width - 8, study_essay_height);
    essay.hide();
    c.fact_list_rich = &essay;

    c.play_again_command = &button(form, "play_again_command", 200);
    c.play_first_level_command = &button(form, "play_first_level_command", 200);
    // Only this button gets its caption here; the captions of the other two are set when the
    // buttons are placed.
    c.play_first_level_command->set_caption(form.tx("SolarezStudy", "Play First Game Level"));
    c.CONTINUE_COMMAND = &button(form, "CONTINUE_COMMAND", 120);

    c.hand_icon_image = &add_hand_icon(form);
    return c;
}

} // namespace cosmo
