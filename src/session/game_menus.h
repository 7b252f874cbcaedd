#pragma once

#include <array>
#include <functional>

namespace cosmo {

class Session;
class Form;
class MenuItem;

// Which window carries the menu bar: the captions differ a little.
enum class MenuStyle { solartz, solarez, iq_test, score_summary };

// The menu bar shared by the activity windows and the score summary: Level,
// Subject, Settings (Sound, the display, Read Aloud, Language), Help, Exit. A window keeps one as a
// member, builds it in its build() and sets its check marks in its load step.
class GameMenus {
  public:
    GameMenus(Session& session, Form& form, MenuStyle style);

    // Creates the menu entries in design state. reset_game clears the
    // window's own game state when a level or subject area is chosen.
    void build(std::function<void()> reset_game);
    // Exactly one level, one subject and one sound entry checked, from the
    // program-wide variables.
    void set_check_marks();
    // Called after the player switched reading aloud on or off, so that the
    // window's speaker buttons follow.
    std::function<void()> on_speech_switched;

  private:
    void choose_level(int index);
    void choose_subject(int index);
    void choose_sound(int index);
    void switch_speech();
    void open_help(int topic);
    void show_about();
    void exit_game();

    Session& session_;
    Form& form_;
    MenuStyle style_;
    std::function<void()> reset_game_;
    std::array<MenuItem*, 9> level_menu_ {};
    std::array<MenuItem*, 6> subject_menu_ {};
    std::array<MenuItem*, 2> sound_menu_ {};
    MenuItem* speech_menu_ = nullptr;
};

} // namespace cosmo
