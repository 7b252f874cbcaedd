#include "session/game_menus.h"

#include "platform/desktop.h"
#include "platform/display_menu.h"
#include "platform/form.h"
#include "session/language_menu.h"
#include "session/navigation.h"
#include "session/session.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace cosmo {

namespace {

std::array<std::string, 9> level_captions(const Form& form, MenuStyle style) {
    std::array<std::string, 9> c {
        form.tx("GameMenus", "IQ Test - 20 Questions"),
        form.tx("GameMenus", "Level S - Study Clues and Essays"),
        form.tx("GameMenus", "Level 1 - Match 3 pictures to names"),
        form.tx("GameMenus", "Level 2 - Match 3 pictures with names to clues"),
        form.tx("GameMenus", "Level 3 - Match 3 pictures to clues"),
        form.tx("GameMenus", "Level 4 - Match 6 pictures with names to clues"),
        form.tx("GameMenus", "Level 5 - Match 6 pictures to clues"),
        form.tx("GameMenus", "Level 6 - Match 3 clues to 3 different clues, then select name"),
        form.tx("GameMenus", "Level 7- Match 6 clues to 6 different clues, then select name")};
    switch (style) {
    case MenuStyle::solartz:
        break;
    case MenuStyle::solarez:
        c[0] = form.tx("GameMenus", "IQ Test - Answer 20 Questions");
        c[6] = form.tx("GameMenus", "Level 5 - Match 6 pictures with names to clues");
        break;
    case MenuStyle::iq_test:
        c[0] = form.tx("GameMenus", "IQ Test - Answer 20 multiple-choice questions");
        break;
    case MenuStyle::score_summary:
        c[0] = form.tx("GameMenus", "IQ Test");
        c[1] = form.tx("GameMenus", "Level S - Study");
        c[5] = form.tx("GameMenus", "Level 4 Level 4 - Match 6 pictures with names to clues");
        c[6] = form.tx("GameMenus", "Level 5 - Match 6 pictures with names to clues");
        break;
    }
    return c;
}

std::array<std::string, 6> subject_captions(const Form& form, MenuStyle style) {
    std::array<std::string, 6> c {
        form.tx("GameMenus", "All Universe (Everything)"),
        form.tx("GameMenus", "The Nine Planets"),
        form.tx("GameMenus", "Asteroids, Meteors, Comets, etc."),
        form.tx("GameMenus", "Types of Stars - Red Giants, White Dwarfs, etc."),
        form.tx("GameMenus", "Galaxies, Nebulae, etc."),
        form.tx("GameMenus", "Other - Gravity, Space Travel, Eclipses, etc.")};
    if (style == MenuStyle::score_summary)
        c[5] = form.tx("GameMenus", "Other - Gravity, Space Travel, Eclipses, etc");
    return c;
}

} // namespace

GameMenus::GameMenus(Session& session, Form& form, MenuStyle style)
    : session_ {session}, form_ {form}, style_ {style} {}

void GameMenus::build(std::function<void()> reset_game) {
    reset_game_ = std::move(reset_game);
    const bool summary = style_ == MenuStyle::score_summary;
    const bool blank_titles = style_ == MenuStyle::solarez;
    auto title = [&](const std::string& text) { return text + (blank_titles ? " " : ""); };

    MenuItem& level_m = form_.add_menu("level_m", -1, title(form_.tx("GameMenus", "Level")));
    auto levels = level_captions(form_, style_);
    for (int j = 0; j < 9; ++j) {
        MenuItem& item =
            form_.add_menu("level_menu", j, levels[static_cast<unsigned>(j)], &level_m);
        item.on_click = [this, j] { choose_level(j); };
        level_menu_[static_cast<unsigned>(j)] = &item;
    }

    MenuItem& subject_m = form_.add_menu("subject_m", -1,
                                         summary ? form_.tx("GameMenus", "Subject Area")
                                                 : title(form_.tx("GameMenus", "Subject")));
    auto subjects = subject_captions(form_, style_);
    for (int j = 0; j < 6; ++j) {
        MenuItem& item =
            form_.add_menu("subject_menu", j, subjects[static_cast<unsigned>(j)], &subject_m);
        item.on_click = [this, j] { choose_subject(j); };
        subject_menu_[static_cast<unsigned>(j)] = &item;
    }

    MenuItem& settings = form_.add_menu(summary ? "settings_menu" : "settings_m", -1,
                                        title(form_.tx("GameMenus", "Settings")));
    MenuItem& sound = form_.add_menu(summary ? "sound_menu" : "sound_m", -1,
                                     form_.tx("GameMenus", "Sound"), &settings);
    const char* sound_name = summary ? "sound_control_menu" : "sound_menu";
    for (int j = 0; j < 2; ++j) {
        MenuItem& item = form_.add_menu(
            sound_name, j, j == 0 ? form_.tx("GameMenus", "On") : form_.tx("GameMenus", "Off"),
            &sound);
        item.on_click = [this, j] { choose_sound(j); };
        sound_menu_[static_cast<unsigned>(j)] = &item;
    }
    add_display_entries(form_, settings);
    // Reading aloud has a switch of its own, after the other settings.
    speech_menu_ =
        &form_.add_menu("read_aloud_menu", -1, form_.tx("GameMenus", "Read Aloud"), &settings);
    speech_menu_->on_click = [this] { switch_speech(); };
    add_language_entries(session_, form_, settings, reset_game_);

    MenuItem& help =
        form_.add_menu(summary ? "Help_menu" : "help_m", -1, title(form_.tx("GameMenus", "Help")));
    form_.add_menu("instructions_menu", -1, form_.tx("GameMenus", "Game Instructions"), &help)
        .on_click = [this] { open_help(0); };
    form_.add_menu("features_menu", -1, form_.tx("GameMenus", "Game Features"), &help).on_click =
        [this] { open_help(2); };
    form_
        .add_menu(summary ? "Scoring_menu" : "scoring_menu", -1,
                  form_.tx("GameMenus", "Game Scoring"), &help)
        .on_click = [this] { open_help(1); };
    form_.add_menu("iq_test_menu", -1, form_.tx("GameMenus", "IQ Test"), &help).on_click = [this] {
        open_help(3);
    };
    form_.add_menu("about_menu", -1, form_.tx("GameMenus", "About"), &help).on_click = [this] {
        show_about();
    };

    form_.add_menu(summary ? "Exit_menu" : "exit_menu", -1, form_.tx("GameMenus", "Exit"))
        .on_click = [this] { exit_game(); };
}

void GameMenus::set_check_marks() {
    const ProgramState& s = session_.state;
    for (int j = 0; j < 9; ++j)
        if (level_menu_[static_cast<unsigned>(j)])
            level_menu_[static_cast<unsigned>(j)]->set_checked(j == s.current_level.number() + 1);
    for (int j = 0; j < 6; ++j)
        if (subject_menu_[static_cast<unsigned>(j)])
            subject_menu_[static_cast<unsigned>(j)]->set_checked(j == s.current_subject);
    if (sound_menu_[0]) sound_menu_[0]->set_checked(s.sound_is_on());
    if (sound_menu_[1]) sound_menu_[1]->set_checked(!s.sound_is_on());
    if (speech_menu_) speech_menu_->set_checked(s.speech_on);
}

void GameMenus::choose_level(int index) {
    ProgramState& s = session_.state;
    // The menu lists the levels in the player file's order, the IQ test first.
    s.current_level = Level(index - 1);
    if (reset_game_) reset_game_();
    hand_over_to_level_window(session_, form_);
}

void GameMenus::choose_subject(int index) {
    if (reset_game_) reset_game_();
    session_.state.current_subject = index;
    // From the IQ test or the study level this reloads the same window, as
    // their level is the one kept.
    hand_over_to_level_window(session_, form_);
}

void GameMenus::choose_sound(int index) {
    session_.state.set_sound(index == 0);
    set_check_marks();
}

void GameMenus::switch_speech() {
    ProgramState& s = session_.state;
    s.speech_on = !s.speech_on;
    if (!s.speech_on) session_.desktop.stop_speech();
    set_check_marks();
    if (on_speech_switched) on_speech_switched();
}

void GameMenus::open_help(int topic) {
    if (style_ != MenuStyle::score_summary) session_.state.leaving_by_program = true;
    session_.window(WindowName::definitions).unload();
    session_.state.help_topic = topic;
    session_.window(WindowName::definitions).show();
}

namespace {

// The player file as a full path, so that a parent or teacher can find it.
std::string player_file_location(const std::string& player_file) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(player_file, error);
    return error ? player_file : full.lexically_normal().string();
}

} // namespace

void GameMenus::show_about() {
    MessageBoxRequest about;
    const Desktop& desktop = session_.desktop;
    about.title = desktop.tx("GameMenus", "About Cosmolark");
    const std::string& file = session_.state.player_file;
    about.prompt =
        fill(desktop.tx("GameMenus", "Cosmolark\r\n\r\nVersion %1\r\n\r\n%2"),
             {COSMOLARK_VERSION,
              file.empty() ? desktop.tx("GameMenus", "Your scores are not being saved: no folder "
                                                     "for them was found.")
                           : fill(desktop.tx("GameMenus", "Your scores are kept in:\r\n%1"),
                                  {player_file_location(file)})});
    about.buttons = MessageButtons::ok;
    about.icon = MessageIcon::information;
    session_.desktop.message_box(about);
}

void GameMenus::exit_game() {
    if (!ask_quit(session_)) return;
    if (style_ != MenuStyle::score_summary) {
        session_.state.leaving_by_program = true;
        form_.unload();
    }
    show_good_bye(session_);
}

} // namespace cosmo
