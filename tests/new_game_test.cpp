// Every way into a window of play starts a new game at round 1 (or question 1)
// with a zero total, whatever the study level or a game left unfinished had
// done to the round counter before.
#include "app_in_folder.h"
#include "iq_test/solar_iq.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "players/name_form.h"
#include "records/player_file.h"
#include "session/navigation.h"
#include "shell/welcome_form.h"
#include "solarez/solarez.h"
#include "solartz/solartz.h"
#include "study/solarez_study.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace cosmo {
namespace {

using testing::AppInFolder;

// Runs the action inside a Desktop::EventScope, so the code under test sees it as one event from
// the player. The platform tests show the program ends when an event leaves no window loaded, so
// any step that unloads windows also loads one before its scope closes.
void in_event(AppInFolder& g, const std::function<void()>& action) {
    Desktop::EventScope scope {g.desktop};
    action();
}

// Finds a control by name, with index picking one member of a control array (-1 when there is
// none). When the control is missing it throws runtime_error naming the form and the control, so a
// renamed control fails the test with a readable message instead of a null dereference.
Control& control(Form& form, const char* name, int index = -1) {
    Control* c = form.find(name, index);
    if (!c) throw std::runtime_error(form.name() + " has no " + name);
    return *c;
}

// The cast assumes the named control is a Label; every caller passes a label's name.
std::string caption(Form& form, const char* name) {
    return static_cast<Label&>(control(form, name)).caption();
}

// What the player did before: twenty pages of the study level (which counts
// its pages on the round counter), or a game or a test left after a few rounds.
void study_twenty_pages(AppInFolder& g) {
    in_event(g, [&g] {
        g.app.state.current_level = 0;
        g.app.state.current_subject = 0;
        load_window_for_level(g.app, 0);
    });
    // The study level starts on page 1, so nineteen clicks bring the round counter to 20. The
    // assertion proves the counter really moved off 1 before any way in is tried.
    for (int page = 1; page < 20; ++page)
        in_event(g, [&g] { control(*g.app.solarez_study, "play_again_command").click(); });
    ASSERT_EQ(g.app.state.round_number, 20);
}

// Opens the window of a level, then lets it reload itself three times, as it
// does for each next round or question.
void play_three_more(AppInFolder& g, int level, Form& window) {
    // Level and subject are set before load_window_for_level in the same event, so the window
    // finds them set as it loads.
    in_event(g, [&g, level] {
        g.app.state.current_level = level;
        g.app.state.current_subject = 1;
        load_window_for_level(g.app, level);
    });
    // Three reloads after the first load: rounds 1 to 3 become round 4, which the two callers
    // below check on the window's label.
    for (int round = 1; round < 4; ++round)
        in_event(g, [&g, &window] {
            // The same flag is set before every unload these tests make themselves.
            g.app.state.leaving_by_program = -1;
            window.unload();
            window.load();
        });
}

void leave_a_game_at_round_four(AppInFolder& g) {
    play_three_more(g, 1, *g.app.solarez);
    // Only the prefix is matched, so the check holds whatever the game's number of rounds.
    ASSERT_EQ(caption(*g.app.solarez, "Problem_number_label").rfind("Round 4 of ", 0), 0u);
}

void leave_a_test_at_question_four(AppInFolder& g) {
    play_three_more(g, -1, *g.app.solar_iq);
    ASSERT_EQ(caption(*g.app.solar_iq, "Problem_number_label"), "Q 4 of 20");
}

// The ways in. Each leaves the window it came from as the player would.
void main_menu_button(AppInFolder& g, const char* button) {
    // Every window but the welcome form is unloaded, then the welcome form is loaded and its
    // button clicked, all in one event. The event therefore never ends with nothing loaded.
    in_event(g, [&g, button] {
        for (Form* form : g.desktop.loaded_forms())
            if (form != g.app.welcome_form.get()) {
                g.app.state.leaving_by_program = -1;
                form->unload();
            }
        g.app.welcome_form->load();
        control(*g.app.welcome_form, button).click();
    });
}

void escape_from_study_then_game(AppInFolder& g) {
    in_event(g, [&g] { g.app.solarez_study->key_down(NavKey::escape); });
    ASSERT_TRUE(g.app.welcome_form->loaded());
    in_event(g, [&g] { control(*g.app.welcome_form, "game_command").click(); });
}

// Appends a record for Ann Lee naming level 1 and subject 1, which is the level the cases using
// this way in expect. The player file is then rescanned so her name is on the list when the name
// form loads.
void returning_player_signs_in(AppInFolder& g) {
    {
        // The inner block closes the stream and so flushes the record before
        // ensure_and_scan_players reads the file.
        std::ofstream file(g.app.state.player_file, std::ios::app);
        file << "\"Ann Lee\",\"01-12-2027\",1,1,300\r\n";
    }
    ensure_and_scan_players(g.app.state, g.desktop);
    in_event(g, [&g] {
        // Unlike main_menu_button, this unloads every window, the welcome form too. Loading the
        // name form in the same event keeps a window loaded.
        for (Form* form : g.desktop.loaded_forms()) {
            g.app.state.leaving_by_program = -1;
            form->unload();
        }
        g.app.name_form->load();
    });
    in_event(g, [&g] {
        auto& list = static_cast<ListBox&>(control(*g.app.name_form, "player_name_list"));
        // The loop runs over the whole list, so if the name occurs twice the last match is the one
        // selected before the double-click.
        for (int i = 0; i < static_cast<int>(list.items().size()); ++i)
            if (list.items()[static_cast<std::size_t>(i)] == "Ann Lee") list.set_list_index(i);
        list.dblclick();
    });
}

// Clicks the index-th item of a menu control array, in one event.
void menu(AppInFolder& g, Form& form, const char* name, int index) {
    in_event(g, [&form, name, index] { control(form, name, index).click(); });
}

// One way into play for the parameterised test: before puts the app into a played state, way_in
// then enters a window, and level is the current_level the test expects afterwards.
struct Path {
    const char* name;
    std::function<void(AppInFolder&)> before;
    std::function<void(AppInFolder&)> way_in;
    int level; // where the way in leads
};

// Lets googletest print a parameter by its name instead of as raw bytes.
void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}

class NewGame : public ::testing::TestWithParam<Path> {};

// Each case gets a fresh AppInFolder, so no state carries over from one path to the next.
TEST_P(NewGame, StartsAtTheFirstRoundWithNothingScored) {
    const Path& path = GetParam();
    AppInFolder g;
    path.before(g);
    path.way_in(g);
    ASSERT_EQ(g.app.state.current_level, path.level);
    if (path.level == -1) {
        EXPECT_EQ(caption(*g.app.solar_iq, "Problem_number_label"), "Q 1 of 20");
        EXPECT_EQ(caption(*g.app.solar_iq, "total_game_score_label"), "Total Score 0");
        return;
    }
    // Levels 4, 5 and 7 are checked on the solartz window and every other non-test level on
    // solarez. Level -1 returned above, having been checked on solar_iq.
    Form& window = path.level == 4 || path.level == 5 || path.level == 7
                       ? static_cast<Form&>(*g.app.solartz)
                       : static_cast<Form&>(*g.app.solarez);
    ASSERT_TRUE(window.visible());
    EXPECT_EQ(caption(window, "Problem_number_label").rfind("Round 1 of ", 0), 0u)
        << caption(window, "Problem_number_label");
    EXPECT_EQ(caption(window, "total_game_score_label"), "Total Score 0");
    // The label alone is not enough: the shared round counter must also be back at 1, since the
    // study level counts its pages on it.
    EXPECT_EQ(g.app.state.round_number, 1);
}

// The menu indexes are read off this table. From study, level_menu item 2 leads to level 1 and
// item 5 to level 4. subject_menu item 2 from the game leads to level 1, and item 3 from the test
// leads to -1.
const Path paths[] = {
    {"StudyThenMainMenuGame", study_twenty_pages,
     [](AppInFolder& g) { main_menu_button(g, "game_command"); }, 1},
    {"StudyThenEscapeThenGame", study_twenty_pages, escape_from_study_then_game, 1},
    {"StudyThenReturningPlayer", study_twenty_pages, returning_player_signs_in, 1},
    {"StudyLevelMenu", study_twenty_pages,
     [](AppInFolder& g) { menu(g, *g.app.solarez_study, "level_menu", 2); }, 1},
    {"StudyLevelMenuToWindowA", study_twenty_pages,
     [](AppInFolder& g) { menu(g, *g.app.solarez_study, "level_menu", 5); }, 4},
    {"GameThenSubjectMenu", leave_a_game_at_round_four,
     [](AppInFolder& g) { menu(g, *g.app.solarez, "subject_menu", 2); }, 1},
    {"GameThenMainMenuGame", leave_a_game_at_round_four,
     [](AppInFolder& g) { main_menu_button(g, "game_command"); }, 1},
    {"GameThenReturningPlayer", leave_a_game_at_round_four, returning_player_signs_in, 1},
    {"TestThenMainMenuTest", leave_a_test_at_question_four,
     [](AppInFolder& g) { main_menu_button(g, "iq_test_command"); }, -1},
    {"TestThenSubjectMenu", leave_a_test_at_question_four,
     [](AppInFolder& g) { menu(g, *g.app.solar_iq, "subject_menu", 3); }, -1},
};

// Each Path's name becomes the test name, so these names must stay letters and digits only and
// unique across the table.
INSTANTIATE_TEST_SUITE_P(EveryWayIn, NewGame, ::testing::ValuesIn(paths),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

} // namespace
} // namespace cosmo
