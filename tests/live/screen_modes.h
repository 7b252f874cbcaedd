#pragma once

#include <QString>

#include <functional>
#include <string>

namespace cosmo::live {

// Toggles full screen (F11 and the Settings entry) and the original size
// (the Settings entry, and a start with it on) many times over on a game
// window, and after each change checks what the player sees: the window
// shows, centred in the work area (the whole screen in full screen), inside
// the screen, and it holds the keyboard. Returns the number of faults.
int check_screen_modes(const std::string& player_file,
                       const std::function<void(const QString&)>& log);

} // namespace cosmo::live
