#pragma once

namespace cosmo {

class Session;
class CommandButton;
class Form;

// The review screen's button of a matching window. When the game ends with
// this round (the button reads "Show Scores Summary") it ends the game: game_score := total /
// rounds (rounded half to even), one player record appended, the game's counters and the dealt
// subjects cleared, the window unloaded and the score summary loaded.
// Otherwise the window is unloaded and loaded again for the next round, in
// this one event so that the renderer only sees the finished next round.
void play_again_or_show_scores(Session& session, Form& window, CommandButton& button,
                               bool game_ends, int& total_score, int& last_round);

} // namespace cosmo
