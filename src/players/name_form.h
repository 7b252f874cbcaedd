#pragma once

#include "session/app_form.h"

#include <string>

namespace cosmo {

class Label;
class TextBox;
class ListBox;
class CommandButton;

// The sign-in window: a new player types a name and goes on to the main menu;
// a known player picks his name and goes straight back to his last activity.
class NameForm : public AppForm {
  public:
    explicit NameForm(Session& session);

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;

  private:
    void sign_in_new_player();
    void sign_in_returning_player();
    void exit_clicked();
    // Shows why a typed name cannot be used; the window stays open.
    void refuse(const std::string& prompt, const std::string& title);
    // Shows the note on the longest name while the typed name is that long.
    void show_name_length_note();
    // Asks whether to play under a listed name the player file cannot hold.
    bool play_without_saving();
    // The Teacher menu: the Class Results window of the player file in use.
    void open_class_results();

    TextBox* player_name_textbox_ = nullptr;
    ListBox* player_name_list_ = nullptr;
    CommandButton* ok_button_ = nullptr;
    CommandButton* exit_command_ = nullptr;
    Label* name_length_label_ = nullptr;
    Label* player_file_note_ = nullptr;
};

// The most characters a typed name may have: room for any person's first and
// last name, and short enough that a record is always written in one small
// write. Names already in the player file are kept whatever their length.
inline constexpr int name_length_limit = 40;

// The name up to, not including, its first blank; the whole name without one.
std::string first_name_of(const std::string& name);

} // namespace cosmo
