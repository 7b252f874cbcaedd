#pragma once

#include <optional>
#include <string_view>

namespace cosmo {

// The keys that move the keyboard focus, press the focused control or leave
// a window. Keys that type characters keep their character codes.
enum class NavKey { tab, shift_tab, left, right, up, down, enter, space, escape, f11 };

// The key by its name as the driver writes it ("Tab", "Shift+Tab", "Left",
// "Enter", ...); nothing for an unknown name.
std::optional<NavKey> nav_key_named(std::string_view name);

// The character code the game's own key handlers see for a key, or -1.
int nav_key_code(NavKey key);

} // namespace cosmo
