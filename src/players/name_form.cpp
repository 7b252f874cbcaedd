/*
 * Builds and runs the sign-in window. build lays out the controls and wires their handlers.
 * on_load fills the list from the names that the player-file scan left in the session state, and
 * shows any player-file problem. A typed name goes through sign_in_new_player, which checks for an
 * empty name, for a case-insensitive duplicate of a listed name and for storability, then stores
 * the name and first name in the state, unloads this window and shows the welcome window. A picked
 * name goes through sign_in_returning_player, which may ask before playing unsaved, restores the
 * last level and subject from the player file and hands over to the level window.
 */
#include "players/name_form.h"

#include "platform/desktop.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "records/player_file.h"
#include "session/navigation.h"
#include "session/session.h"
#include "session/sound_cues.h"

#include <algorithm>
#include <cctype>

namespace cosmo {

namespace {

// Lowers byte by byte. The cast to unsigned char keeps bytes above 0x7f from reaching std::tolower
// as negative values, which it does not accept.
std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every text line spans the same band, from 40 to 600 pixels (left 40, width 560); only top,
// height, font, colour and alignment vary. The label is returned so that callers can keep a
// pointer to it.
Label& add_text(Form& form, const char* name, int index, const std::string& caption, int top,
                int height, const Font& font, int colour, Alignment alignment) {
    Label& label = form.add_label(name, index);
    label.set_caption(caption);
    label.move(40, top, 560, height);
    label.set_font(font);
    label.set_fore_color(colour);
    label.set_alignment(alignment);
    return label;
}

} // namespace

// find gives npos when there is no blank, and substr(0, npos) takes the whole string. "Ada
// Lovelace" gives "Ada", "Ada" gives "Ada", and " Ada" gives "".
std::string first_name_of(const std::string& name) {
    return name.substr(0, name.find(' '));
}

NameForm::NameForm(Session& session) : AppForm(session, "name_form") {}

void NameForm::build() {
    set_caption(tx("NameForm", " Cosmolark"));
    // The design size is in twips: at 15 twips a pixel, 9600 x 7200 is 640 x 480 pixels.
    set_design_size(9600, 7200);

    Image& decoration = add_image("Image1");
    decoration.set_picture("signin_decoration.png");
    decoration.set_stretch(true);
    decoration.move(20, 10, 112, 84);

    // Both headings belong to the control array "Label1", added as index 1 first and then index 0.
    add_text(*this, "Label1", 1, tx("NameForm", "Welcome to Cosmolark"), 18, 40,
             {"Times New Roman", 22, true, false}, yellow, Alignment::center);
    add_text(*this, "Label1", 0, tx("NameForm", "Please Sign In"), 60, 30,
             {"Times New Roman", 16, true, false}, white, Alignment::center);
    add_text(
        *this, "Label2", -1,
        tx("NameForm", "First time players, please type your name.  When you're done, click OK."),
        112, 24, {"MS Sans Serif", 10, true, false}, white, Alignment::left);

    player_name_textbox_ = &add_text_box("player_name_textbox");
    player_name_textbox_->move(40, 140, 420, 30);
    player_name_textbox_->set_accessible_name(tx("NameForm", "Your name"));
    player_name_textbox_->set_font({"Times New Roman", 14, false, false});
    player_name_textbox_->set_max_length(name_length_limit);
    // Any edit re-enables OK, even one that empties the box. sign_in_new_player then refuses the
    // empty name, and refuse disables OK again.
    player_name_textbox_->on_change = [this] {
        ok_button_->set_enabled(true);
        show_name_length_note();
    };
    // Enter calls sign-in directly, even while OK is disabled, so the checks in sign_in_new_player
    // are the only guard.
    player_name_textbox_->on_key_press = [this](int key) {
        if (key == key_enter) sign_in_new_player();
    };

    ok_button_ = &add_button("ok_button");
    ok_button_->set_caption(tx("NameForm", "OK"));
    ok_button_->move(484, 139, 116, 32);
    ok_button_->set_font({"MS Sans Serif", 10, true, false});
    // OK stays disabled until the first edit of the box.
    ok_button_->set_enabled(false);
    ok_button_->on_click = [this] { sign_in_new_player(); };

    // Says why typing stops, while the typed name is as long as a name may be.
    const std::string note = fill(tx("NameForm", "A name can be at most %1 characters long."),
                                  {std::to_string(name_length_limit)});
    name_length_label_ = &add_text(*this, "name_length_label", -1, note, 172, 20,
                                   {"MS Sans Serif", 8, true, false}, yellow, Alignment::left);
    // Hidden until show_name_length_note finds the typed name at the limit.
    name_length_label_->set_visible(false);

    add_text(*this, "Label3", -1,
             tx("NameForm", "Otherwise, please select your name from the list."), 196, 24,
             {"MS Sans Serif", 10, true, false}, white, Alignment::left);

    player_name_list_ = &add_list_box("player_name_list");
    player_name_list_->move(40, 224, 420, 180);
    player_name_list_->set_accessible_name(tx("NameForm", "Players"));
    player_name_list_->set_font({"Times New Roman", 14, false, false});
    // Double-click and Enter share one path; an empty selection is handled there.
    player_name_list_->on_dblclick = [this] { sign_in_returning_player(); };
    player_name_list_->on_key_press = [this](int key) {
        if (key == key_enter) sign_in_returning_player();
    };

    exit_command_ = &add_button("exit_command");
    exit_command_->set_caption(tx("NameForm", "Exit"));
    exit_command_->move(484, 372, 116, 32);
    exit_command_->set_font({"MS Sans Serif", 10, true, false});
    exit_command_->on_click = [this] { exit_clicked(); };

    // Says, while scores cannot be kept, why and what the teacher can do.
    player_file_note_ = &add_text(*this, "player_file_note", -1, "", 408, 48,
                                  {"MS Sans Serif", 8, false, false}, yellow, Alignment::left);
    player_file_note_->set_word_wrap(true);
    player_file_note_->set_visible(false);

    MenuItem& teacher = add_menu("teacher_menu", -1, tx("NameForm", "Teacher"));
    add_menu("class_results_menu", -1, tx("NameForm", "Class Results..."), &teacher).on_click =
        [this] { open_class_results(); };

    add_hand_icon(*this);
}

void NameForm::on_load() {
    ProgramState& s = state();
    set_picture("galaxy4.bmp");
    // Cleared on each load; sign_in_new_player sets it again before the window unloads itself.
    s.leaving_by_program = false;
    exit_command_->set_mouse_pointer(pointer_custom);
    ok_button_->set_mouse_pointer(pointer_custom);
    centre_on_screen(0);
    // The count is capped by the vector's size, so a player_name_count larger than the list never
    // indexes past its end.
    const int count = std::min<int>(s.player_name_count, static_cast<int>(s.player_names.size()));
    for (int i = 0; i < count; ++i)
        player_name_list_->add_item(s.player_names[static_cast<std::size_t>(i)]);
    // The note is shown only when the scan left a problem text; otherwise it stays hidden as build
    // left it.
    if (!s.player_file_problem.empty()) {
        player_file_note_->set_caption(s.player_file_problem);
        player_file_note_->set_visible(true);
    }
}

void NameForm::open_class_results() {
    // When the desktop provides a Class Results handler, it gets the player file in use. Otherwise
    // the player is shown the command line that opens that window for the same file.
    if (desktop().show_class_results) {
        desktop().show_class_results(state().player_file);
        return;
    }
    MessageBoxRequest box;
    box.prompt =
        fill(tx("NameForm", "The Class Results window opens with:  cosmolark --class-results %1"),
             {state().player_file});
    box.title = tx("NameForm", "Class Results");
    box.icon = MessageIcon::information;
    desktop().message_box(box);
}

void NameForm::show_name_length_note() {
    // character_count is used rather than the byte size. Because set_max_length stops typing at
    // the limit, the note appears exactly when the limit is reached; 40 characters shows it, 39
    // hides it.
    name_length_label_->set_visible(character_count(player_name_textbox_->text()) >=
                                    static_cast<std::size_t>(name_length_limit));
}

bool NameForm::on_query_unload(bool) {
    // The by_user argument is ignored; confirm_close on the session decides.
    return confirm_close(session());
}

void NameForm::refuse(const std::string& prompt, const std::string& title) {
    MessageBoxRequest box;
    box.prompt = prompt;
    box.title = title;
    box.icon = MessageIcon::exclamation;
    desktop().message_box(box);
    // Disabling OK means the player must edit the name, which re-enables it, before a click can
    // try again.
    ok_button_->set_enabled(false);
}

bool NameForm::play_without_saving() {
    // A name written into the player file by hand can hold what the game
    // never writes; the player hears before playing that no score will stay.
    MessageBoxRequest box;
    box.prompt = tx("NameForm",
                    "Your scores cannot be saved under this name, because it holds a double quote "
                    "(\") or a special character such as a tab.  To keep your scores, click No "
                    "and type your name as a first time player.\r\n\r\n"
                    "Do you want to play without saving your scores?");
    box.title = tx("NameForm", "Name");
    box.buttons = MessageButtons::yes_no;
    box.icon = MessageIcon::exclamation;
    // The second button, No, is the default, so a hasty Enter does not start an unsaved game.
    box.default_button = 2;
    return desktop().message_box(box) == answer_yes;
}

void NameForm::sign_in_new_player() {
    ProgramState& s = state();
    const std::string typed = player_name_textbox_->text();
    // Checks run in order: empty, then already listed, then storable. The first one that fails
    // shows its message and leaves the state untouched.
    if (typed.empty()) {
        refuse(tx("NameForm", "You must enter your name to play!"), tx("NameForm", "Name"));
        return;
    }
    const std::string typed_lower = lower_case(typed);
    const int count = std::min<int>(s.player_name_count, static_cast<int>(s.player_names.size()));
    // The whole typed name is compared with each listed name, both lowered: "ada lovelace" is
    // refused when "Ada Lovelace" is listed, but "Ada L" is accepted.
    for (int i = 0; i < count; ++i) {
        if (lower_case(s.player_names[static_cast<std::size_t>(i)]) == typed_lower) {
            refuse(tx("NameForm",
                      "Sorry, your first name is already being used by another player.  Please "
                      "enter your first and last name."),
                   tx("NameForm", "Name Error"));
            return;
        }
    }
    // The player file keeps names in double quotes, one record a line: a name
    // holding a quote or a line break could never be read back.
    if (!is_storable_name(typed)) {
        refuse(tx("NameForm",
                  "Sorry, your name cannot contain a double quote (\") or a special character "
                  "such as a tab.  Please type your name again."),
               tx("NameForm", "Name"));
        return;
    }
    // The cue plays only once every check has passed.
    if (s.sound_is_on()) play_musica_cue(desktop());
    s.player_name = typed;
    s.player_first_name = first_name_of(typed);
    // Set before unload(), so the flag is already true while this window unloads.
    s.leaving_by_program = true;
    unload();
    // The welcome window is loaded before it is shown.
    session().window(WindowName::welcome).load();
    session().window(WindowName::welcome).show();
}

void NameForm::sign_in_returning_player() {
    // With no entry selected there is no name to take: the key does nothing.
    if (player_name_list_->list_index() < 0) return;
    ProgramState& s = state();
    // The cue plays before the storability question, so it sounds even if the player then
    // declines.
    if (s.sound_is_on()) play_musica_cue(desktop());
    const std::string picked = player_name_list_->text();
    // play_without_saving is asked only for a name that is not storable. Answering No returns with
    // the state unchanged.
    if (!is_storable_name(picked) && !play_without_saving()) return;
    s.player_name = picked;
    s.player_first_name = first_name_of(s.player_name);
    // A player with no readable record keeps whatever level and subject the state already holds.
    if (auto last = last_level_and_subject(s.player_name, s.player_file)) {
        s.current_level = Level(last->level);
        s.current_subject = last->subject;
    }
    hand_over_to_level_window(session(), *this);
}

void NameForm::exit_clicked() {
    if (state().sound_is_on()) play_musica_cue(desktop());
    // The good-bye window follows only when ask_quit agrees.
    if (ask_quit(session())) show_good_bye(session());
}

} // namespace cosmo
