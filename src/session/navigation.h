#pragma once

#include "levels/level.h"

namespace cosmo {

class Session;
class Form;

// The window that serves a level, as the level table names it: any other
// level falls back to Solarez.
Form& window_for_level(Session& session, Level level);

// Forgets the round, the subjects used and any game or test under way, so
// that the next window of play starts at its first round.
void start_new_game(Session& session);

// Starts a new game and loads the window of a level; activity windows show
// themselves when they load.
void load_window_for_level(Session& session, Level level);

// A window hands over: leaving_by_program is set, the window unloads itself, and
// the window of current_level loads.
void hand_over_to_level_window(Session& session, Form& from);

// The quit question; true when the player answers Yes.
bool ask_quit(Session& session);

// Loads and shows the goodbye window.
void show_good_bye(Session& session);

// The close-time confirmation shared by the windows that ask before closing:
// true lets the window close. A close by the program passes silently; a close
// by the player asks the quit question and, on Yes, opens the goodbye window.
bool confirm_close(Session& session);

} // namespace cosmo
