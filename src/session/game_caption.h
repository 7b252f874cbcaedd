#pragma once

#include "levels/level.h"
#include "platform/translation.h"

#include <string>
#include <string_view>

namespace cosmo {

// The caption of every game window: " Cosmolark ", the window's own middle
// part, then the subject area's title.
std::string game_caption(std::string_view middle, std::string_view subject_area_title);

// A game level's caption: " Cosmolark " + "          Level " + the level +
// ten blanks + the subject area's title.
std::string level_caption(Level level, std::string_view subject_area_title,
                          const Translate& tx = english);

} // namespace cosmo
