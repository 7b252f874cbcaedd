#pragma once

#include <array>

namespace cosmo {

// A level of the game: the IQ test, the study level or one of the seven
// levels of the matching game. The player file and the Level menu number
// them -1 (IQ test), 0 (study) and 1..7; a number converts to a Level and
// back through number(), and the rest of the game asks a Level what it is.
class Level {
  public:
    // The player file's numbering; numbers outside -1..7 stand for no level
    // of the table (a damaged record, an old file) and keep their number.
    constexpr Level(int file_number = 1) : number_(file_number) {}
    static constexpr Level iq_test() { return Level(-1); }
    static constexpr Level study() { return Level(0); }
    static constexpr int last_game_level = 7;

    constexpr int number() const { return number_; }
    constexpr bool is_iq_test() const { return number_ == -1; }
    constexpr bool is_study() const { return number_ == 0; }
    constexpr bool is_game() const { return number_ >= 1 && number_ <= last_game_level; }
    // The level a promotion leads to; the last game level has none.
    constexpr bool has_next() const { return is_game() && number_ < last_game_level; }
    constexpr Level next() const { return Level(number_ + 1); }

    friend constexpr bool operator==(Level, Level) = default;

  private:
    int number_;
};

// The kind of board a game level plays. The program-wide variable keeps it
// typed; the numbers are those the game has always given the kinds.
enum class GameType {
    none = 0,
    clue_to_named_picture = 1, // a clue to a picture with its name
    clue_to_picture = 2,       // a clue to a picture without its name
    picture_to_name = 3,
    clue_pairs = 5, // a clue to a clue, then the name
};

// The window that plays a level.
enum class LevelWindow { solarez, solartz, solar_iq, solarez_study };

// The two rank scales: matching-game scores and IQ-test scores (0 to 100).
enum class RankScale { game, iq_test };

// The time bonus of a board: factor x (limit - elapsed) seconds, rounded half
// to even and capped, while no wrong try has been made and the limit has not
// passed; nothing when the limit is 0.
struct TimeBonusRule {
    double limit_seconds;
    double factor;
};

// Subject areas 0 (All Universe) .. 5, as the Subject menu orders them.
inline constexpr int subject_area_count = 6;

// Everything that makes one level differ from another.
struct LevelFacts {
    LevelWindow window;
    GameType game_type;
    // Rounds a game of each subject area lasts: every subject of the area
    // shown once at the window's number of subjects a round.
    std::array<int, subject_area_count> rounds_per_area;
    TimeBonusRule time_rule;
    RankScale rank_scale;
};

// The facts of a level. A number outside the table is played by Solarez
// (which starts its first level instead), has no game type, rounds or time
// bonus, and ranks on the game scale when above 0, else on the IQ scale.
const LevelFacts& level_facts(Level level);

// True for the game levels that the window plays.
bool plays_level(LevelWindow window, Level level);

// The time rule of the window's level of that game type; {0, 0} when the
// window plays no level of that type.
TimeBonusRule time_rule_of(LevelWindow window, GameType game_type);

// Rounds of a subject area 0..5 in the window's games (0 outside).
int rounds_in_area(LevelWindow window, int subject_area);

} // namespace cosmo
