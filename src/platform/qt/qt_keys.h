#pragma once

#include "platform/nav_keys.h"

#include <optional>

class QKeyEvent;

namespace cosmo {

// The character code a key press gives the game (13 for Enter, 27 for
// Escape, 8 for Backspace), or -1 for a key that types no character.
int key_code(const QKeyEvent& event);

// The key that moves the focus, presses or leaves, or nothing for the other
// keys (and for any key held with Ctrl or Alt, which belong to the menus).
std::optional<NavKey> nav_key_of(const QKeyEvent& event);

} // namespace cosmo
