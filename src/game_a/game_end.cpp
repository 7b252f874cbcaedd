#include "game_a/game_end.h"

#include "app/app.h"
#include "app/program_state.h"
#include "game_b/round_scoring.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "players/player_file.h"
#include "players/show_scores_form.h"

namespace cosmo {

void play_again_or_show_scores(App& app, Form& window, CommandButton& button, int& total_score,
                               int& last_round) {
    if (!button.visible()) return;
    ProgramState& s = app.state;
    if (button.caption() == "Show Scores Summary") {
        s.game_score = average_score(total_score, s.round_number);
        append_score_record(s, app.desktop);
        s.round_number = 0;
        last_round = 0;
        total_score = 0;
        for (int subject = 1; subject <= s.catalogue.subject_count && subject <= 60; ++subject)
            s.subject_used[static_cast<unsigned>(subject)] = 0;
        button.set_caption("");
        s.leaving_by_program = -1;
        window.unload();
        app.show_scores_form->load();
        return;
    }
    button.set_caption("");
    s.leaving_by_program = -1;
    window.unload();
    window.load();
}

} // namespace cosmo
