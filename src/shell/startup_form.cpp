#include "shell/startup_form.h"

#include "platform/desktop.h"
#include "platform/rounding.h"
#include "players/name_form.h"
#include "records/player_file.h"
#include "session/language_content.h"
#include "session/session.h"
#include "session/sound_cues.h"

#include <string>

namespace cosmo {

namespace {

constexpr int design_screen_width = 12000; // 800 pixels at 15 twips a pixel

// The intro's milestones, in 100 ms ticks.
constexpr int drum_roll_tick = 1;
constexpr int last_brightwell_fade_tick = 11;
constexpr int bulbs_tick = 13;
constexpr int title_tick = 42;
constexpr int last_title_fade_tick = 51;
constexpr int leave_tick = 73;

Label& add_title_label(Form& form, const char* name, const std::string& caption, int top,
                       int height, const Font& font) {
    Label& label = form.add_label(name);
    label.set_caption(caption);
    label.move(0, top, 780, height);
    label.set_alignment(Alignment::center);
    label.set_font(font);
    label.set_fore_color(blue);
    return label;
}

} // namespace

FadeColours fade_colours(int step) {
    // Computed in double and rounded half to even, so that steps such as 0.3
    // (255 x 0.30000000000000004 = 76.5000...01) land where the game always put them.
    const double f = 0.1 * step;
    const int warm = static_cast<int>(round_half_even(255.0 * f));
    const int cool = static_cast<int>(round_half_even(255.0 * (1.0 - f)));
    return {rgb(warm, warm, cool), rgb(0, 0, cool)};
}

StartupForm::StartupForm(Session& session) : AppForm(session, "startup_form") {}

void StartupForm::build() {
    set_caption("Cosmolark");
    set_design_size(11820, 8415);
    title_tick_ = 0;

    Timer& timer = add_timer("Timer1", 100);
    timer.on_tick = [this] { timer_tick(); };

    // Each shadow is added before its label so that it lies behind it, one
    // pixel right and below.
    const Font brightwell_font {"Arial", 26, true, false};
    brightwell_label_black_ =
        &add_title_label(*this, "brightwell_label_black", tx("StartupForm", "Brightwell Presents"),
                         71, 48, brightwell_font);
    brightwell_label_black_->set_left(1);
    brightwell_label_ =
        &add_title_label(*this, "brightwell_label", tx("StartupForm", "Brightwell Presents"), 70,
                         48, brightwell_font);

    const Font title_font {"Arial", 66, true, false};
    tolvane_black_label_ =
        &add_title_label(*this, "Tolvane_black_label", "Cosmolark", 191, 120, title_font);
    tolvane_black_label_->set_left(1);
    tolvane_black_label_->hide();
    tolvane_label_ = &add_title_label(*this, "Tolvane_label", "Cosmolark", 190, 120, title_font);
    tolvane_label_->hide();

    Label& press = add_label("press_any_key_label");
    press.set_caption(tx("StartupForm", "Press Any Key To Continue"));
    press.move(0, 440, 780, 32);
    press.set_alignment(Alignment::center);
    press.set_font({"Times New Roman", 16, true, false});
    press.set_fore_color(white);

    Image& left_bulb = add_image("bulb_left");
    left_bulb.set_picture("bulb.png");
    left_bulb.set_stretch(true);
    left_bulb.move(40, 190, 80, 120);
    left_bulb.hide();
    bulb_left_ = &left_bulb;
    Image& right_bulb = add_image("bulb_right");
    right_bulb.set_picture("bulb.png");
    right_bulb.set_stretch(true);
    right_bulb.move(660, 190, 80, 120);
    right_bulb.hide();
    bulb_right_ = &right_bulb;

    add_hand_icon(*this);
}

void StartupForm::on_load() {
    ProgramState& s = state();
    set_picture("galaxy4.bmp");
    set_height(8415);
    set_width(11820);

    if (!screen_check_passed()) {
        desktop().end_program();
        return;
    }

    centre_on_screen();
    const std::string problem = read_language_content(s, desktop());
    if (!problem.empty()) {
        // The game has nothing to show without its catalogue: say which file
        // is missing or damaged and stop before anything is written.
        MessageBoxRequest missing;
        missing.title = "Cosmolark";
        missing.prompt = problem + "\r\n\r\n" + tx("Startup", "Please install the game again.");
        missing.icon = MessageIcon::exclamation;
        desktop().message_box(missing);
        desktop().end_program();
        return;
    }

    s.current_level = Level(1);
    s.current_subject = 1;
    s.set_sound(true);
    ensure_and_scan_players(s, desktop());

    show();
}

bool StartupForm::screen_check_passed() {
    if (desktop().host().screen_width_twips() == design_screen_width) return true;
    MessageBoxRequest warning;
    warning.title = tx("StartupForm", "Please Change Screen Resolution");
    // Lines are separated by single carriage returns, as the message box expects.
    warning.prompt =
        tx("StartupForm", "Cosmolark requires 800 x 600 screen resolution with small fonts to "
                          "display properly.\r"
                          "\r"
                          "To change your screen resolution:\r"
                          "1.  Right click anywhere on your Desktop\r"
                          "2.  Select Properties\r"
                          "3.  Click on Settings\r"
                          "4.  Under screen area select 800 x 600\r"
                          "\r"
                          "Click on yes if you'd like to continue the game anyway\r"
                          "Click on no if you'd like to exit the game and adjust your "
                          "screen settings");
    warning.buttons = MessageButtons::yes_no;
    warning.icon = MessageIcon::exclamation;
    warning.default_button = 1;
    return desktop().message_box(warning) != answer_no;
}

void StartupForm::timer_tick() {
    const int t = ++title_tick_;
    if (t == drum_roll_tick) play_drumroll_cue(desktop());
    if (t <= last_brightwell_fade_tick) {
        const FadeColours c = fade_colours(t - 1);
        brightwell_label_->set_fore_color(c.text);
        brightwell_label_black_->set_fore_color(c.shadow);
    }
    if (t == bulbs_tick) {
        bulb_right_->show();
        bulb_left_->show();
    }
    if (t == title_tick) {
        tolvane_label_->show();
        tolvane_black_label_->show();
    }
    if (t >= title_tick && t <= last_title_fade_tick) {
        const FadeColours c = fade_colours(t - (title_tick - 1));
        tolvane_label_->set_fore_color(c.text);
        tolvane_black_label_->set_fore_color(c.shadow);
    }
    if (t == leave_tick) leave();
}

void StartupForm::on_key_press(int key) {
    (void)key;
    leave();
}

void StartupForm::leave() {
    if (!loaded()) return;
    unload();
    session().window(WindowName::sign_in).load();
    session().window(WindowName::sign_in).show();
}

} // namespace cosmo
