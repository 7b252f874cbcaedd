#include "game_a/round_stages.h"

#include "game_a/bonus_question.h"
#include "game_a/matching_controls.h"
#include "platform/controls.h"

namespace cosmo {

bool timed_displays_tick(const MatchingControls& c, int& display_ticks, int reward_top,
                         const std::function<void()>& build_review,
                         const std::function<void()>& show_bonus) {
    if (animate_reward(*c.reward, display_ticks, reward_top)) return true;
    if (c.GAME_OVER->visible()) {
        if (++display_ticks < 40) return true;
        c.GAME_OVER->hide();
        c.play_again_command->show();
        build_review();
        return true;
    }
    if (c.one_hundred_percent->visible()) {
        if (++display_ticks < 20) return true;
        c.one_hundred_percent->hide();
        show_bonus();
    }
    return false;
}

} // namespace cosmo
