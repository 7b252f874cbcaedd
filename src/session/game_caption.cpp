#include "session/game_caption.h"

namespace cosmo {

std::string game_caption(std::string_view middle, std::string_view subject_area_title) {
    std::string caption = " Cosmolark ";
    caption += middle;
    caption += subject_area_title;
    return caption;
}

std::string level_caption(Level level, std::string_view subject_area_title, const Translate& tx) {
    return game_caption(
        fill(tx("GameCaption", "          Level %1          "), {std::to_string(level.number())}),
        subject_area_title);
}

} // namespace cosmo
