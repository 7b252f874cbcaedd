#pragma once

class QKeyEvent;

namespace cosmo {

// The character code a key press gives the game (13 for Enter, 27 for
// Escape, 8 for Backspace), or -1 for a key that types no character.
int key_code(const QKeyEvent& event);

} // namespace cosmo
