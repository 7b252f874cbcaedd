#include "platform/nav_keys.h"

#include "platform/units.h"

#include <array>
#include <utility>

namespace cosmo {

std::optional<NavKey> nav_key_named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, NavKey>, 10> names {{
        {"Tab", NavKey::tab},
        {"Shift+Tab", NavKey::shift_tab},
        {"Left", NavKey::left},
        {"Right", NavKey::right},
        {"Up", NavKey::up},
        {"Down", NavKey::down},
        {"Enter", NavKey::enter},
        {"Space", NavKey::space},
        {"Escape", NavKey::escape},
        {"F11", NavKey::f11},
    }};
    for (const auto& [text, key] : names)
        if (text == name) return key;
    return std::nullopt;
}

int nav_key_code(NavKey key) {
    switch (key) {
    case NavKey::tab:
        return 9;
    case NavKey::enter:
        return key_enter;
    case NavKey::space:
        return 32;
    case NavKey::escape:
        return key_escape;
    default:
        return -1;
    }
}

} // namespace cosmo
