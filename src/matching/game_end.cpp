#include "matching/game_end.h"

#include "matching/round_scoring.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "records/player_file.h"
#include "session/program_state.h"
#include "session/session.h"

namespace cosmo {

void play_again_or_show_scores(Session& session, Form& window, CommandButton& button,
                               bool game_ends, int& total_score, int& last_round) {
    ProgramState& s = session.state;
    if (game_ends) {
        s.game_score = average_score(total_score, s.round_number);
        append_score_record(s, session.desktop);
        s.round_number = 0;
        last_round = 0;
        total_score = 0;
        for (int subject = 1; subject <= s.catalogue.subject_count && subject <= 60; ++subject)
            s.subject_used[static_cast<unsigned>(subject)] = 0;
        button.set_caption("");
        s.leaving_by_program = true;
        window.unload();
        session.window(WindowName::score_summary).load();
        return;
    }
    button.set_caption("");
    s.leaving_by_program = true;
    window.unload();
    window.load();
}

} // namespace cosmo
