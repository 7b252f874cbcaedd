#pragma once

#include "content/catalogue.h"
#include "content/missed_question.h"
#include "content/picture_descriptions.h"
#include "levels/level.h"

#include <array>
#include <string>
#include <vector>

namespace cosmo {

// The variables through which windows hand over to each other, with their
// start values, plus the content tables read at start-up.
struct ProgramState {
    Level current_level = Level(1);
    int current_subject = 1; // 0 All Universe, 1..5 category
    std::string subject_area_title;
    GameType game_type = GameType::clue_to_named_picture;
    int round_number = 0;
    // Set when a window of play is entered from elsewhere (the main menu, the
    // sign-in, a menu, the summary): the window starts its game or test at
    // the beginning and clears it. A window that reloads itself for its next
    // round or question leaves it alone.
    bool new_game = false;
    std::array<int, 61> subject_used {};
    std::array<int, 61> chosen_item {};
    int game_score = 0;
    bool sound_on = true;
    // Whether speaker buttons read essays aloud; on at every start, apart
    // from the sound cues, and not saved.
    bool speech_on = true;
    int help_topic = 0;
    // Set while a window unloads because the game moves on to another
    // window, so that its close question is not asked.
    bool leaving_by_program = false;
    std::string player_name;
    std::string player_first_name;
    // The questions of the last finished IQ test answered wrongly, in order,
    // for the score summary's review; emptied when a test starts.
    std::vector<MissedQuestion> missed_questions;
    std::vector<std::string> player_names; // in order of first appearance
    int player_name_count = 0;
    // The player file: a bare name in the content folder, or a path in the player's own data
    // folder when the game is installed (or wherever the player asked for it).
    std::string player_file = "cosmolark.txt";
    // Set once the player has been told that the player file cannot be written.
    bool player_file_warning_shown = false;
    // Why scores cannot be added to the player file, in words a teacher can
    // act on; empty while they can. The sign-in shows it.
    std::string player_file_problem;
    // Why the last finished game could not be added to the player file, in
    // words for the player ("the disk is full ..."); empty when it was added.
    // The score summary counts such a game all the same and says it was not saved.
    std::string unsaved_game_reason;

    Catalogue catalogue;
    // What each subject's picture shows, for screen readers.
    PictureDescriptions picture_descriptions;

    bool sound_is_on() const { return sound_on; }
    void set_sound(bool on) { sound_on = on; }
};

} // namespace cosmo
