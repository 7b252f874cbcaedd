#include "shell/welcome_form.h"

#include "platform/translation.h"
#include "session/navigation.h"
#include "session/session.h"

namespace cosmo {

namespace {

// This window measures its controls in twips.
constexpr int label_left = 600;
constexpr int label_width = 5400;
constexpr int button_left = 6300;
constexpr int button_width = 2700;
constexpr int row_height = 615;
// Lowers an invitation so that its line of text sits level with the command's caption.
constexpr int label_drop = 165;

Label& add_text(Form& form, const char* name, const std::string& caption, int left, int top,
                int width, int height, const Font& font, int colour, Alignment alignment) {
    Label& label = form.add_label(name);
    label.set_caption(caption);
    label.move(left, top, width, height);
    label.set_font(font);
    label.set_fore_color(colour);
    label.set_alignment(alignment);
    return label;
}

CommandButton& add_command(Form& form, const char* name, const std::string& caption, int top) {
    CommandButton& button = form.add_button(name);
    button.set_caption(caption);
    button.move(button_left, top, button_width, row_height);
    button.set_font({"MS Sans Serif", 12, true, false});
    return button;
}

} // namespace

WelcomeForm::WelcomeForm(Session& session) : AppForm(session, "welcome_form") {}

void WelcomeForm::build() {
    set_caption(tx("WelcomeForm", " Welcome to Cosmolark !"));
    set_controls_in_twips(true);
    set_design_size(9600, 7200);

    goodbye_label_ =
        &add_text(*this, "goodbye_label", tx("WelcomeForm", "Welcome to Cosmolark !!!"), 240, 360,
                  9000, 720, {"Times New Roman", 24, true, false}, yellow, Alignment::center);

    // One row per activity: its invitation on the left, its command on the right.
    auto add_row = [this](const char* label_name, const std::string& invitation,
                          const char* command_name, const std::string& command_caption,
                          int top) -> CommandButton& {
        add_text(*this, label_name, invitation, label_left, top + label_drop, label_width, 420,
                 {"Arial", 12, true, false}, white, Alignment::left);
        return add_command(*this, command_name, command_caption, top);
    };
    study_command_ = &add_row("Label3", tx("WelcomeForm", "To Study Astronomy, Click Here"),
                              "study_command", tx("WelcomeForm", "Study Level"), 1680);
    game_command_ = &add_row("Label2", tx("WelcomeForm", "To Play the Cosmolark Game Click Here"),
                             "game_command", tx("WelcomeForm", "Cosmolark Game"), 2640);
    iq_test_command_ =
        &add_row("Label1", tx("WelcomeForm", "To Take The Cosmolark IQ Test, Click Here"),
                 "iq_test_command", tx("WelcomeForm", "IQ Test"), 3600);

    add_text(*this, "Label4",
             tx("WelcomeForm",
                "To learn more about Cosmolark please access the help menus at the top "
                "of each level."),
             600, 4740, 8400, 660, {"Arial", 11, false, false}, white, Alignment::center);
    add_text(*this, "Label5", tx("WelcomeForm", "Have Fun Playing !"), 600, 5640, 8400, 600,
             {"Times New Roman", 20, true, false}, yellow, Alignment::center);

    add_hand_icon(*this);

    study_command_->on_click = [this] { open_activity(Level::study()); };
    game_command_->on_click = [this] { open_activity(Level(1)); };
    iq_test_command_->on_click = [this] { open_activity(Level::iq_test()); };
}

void WelcomeForm::on_load() {
    set_picture("galaxy4.bmp");
    study_command_->set_mouse_pointer(pointer_custom);
    game_command_->set_mouse_pointer(pointer_custom);
    iq_test_command_->set_mouse_pointer(pointer_custom);
    goodbye_label_->set_caption(
        fill(tx("WelcomeForm", "Welcome to Cosmolark %1!!!"), {state().player_first_name}));
    centre_on_screen();
}

void WelcomeForm::on_escape() {
    if (ask_quit(session())) show_good_bye(session());
}

void WelcomeForm::open_activity(Level level) {
    // Every activity starts on all subject areas, whatever start-up left.
    state().current_level = level;
    state().current_subject = 0;
    unload();
    load_window_for_level(session(), level);
}

} // namespace cosmo
