// A child clicking everywhere: random clicks on whatever a player can reach,
// keys, typing, menus, closing windows and time passing, through every window
// of the game. Nothing may crash or hang, and every line the game writes to
// the player file must read back as a record.
#include "app_in_folder.h"

#include "platform/form.h"
#include "records/player_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cosmo::testing {
namespace {

// Controls a player can act on: visible, enabled, of a kind that takes clicks.
std::vector<Control*> reachable_controls(Form& form) {
    std::vector<Control*> found;
    for (const auto& c : form.controls()) {
        if (!c->visible() || !c->enabled()) continue;
        switch (c->kind()) {
        case ControlKind::label:
        case ControlKind::image:
        case ControlKind::command_button:
        case ControlKind::list_box:
        case ControlKind::text_box:
        case ControlKind::menu_item:
            found.push_back(c.get());
            break;
        default:
            break;
        }
    }
    return found;
}

const char* const typed_names[] = {"Ann Lee",   "ann lee", "Lee, Ann", "Bob", "",
                                   "Zoe \"Z\"", "A\tB",    "  Max  ",  "Kim"};

// One run of the program, from the title window until it ends.
struct Session {
    explicit Session(unsigned long long seed) : host {host_options(seed)} {
        host.attach(desktop);
        app.start();
    }
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};
};

class RandomPlayer {
  public:
    RandomPlayer(Session& game, unsigned long long seed) : game_ {game}, dice_ {seed} {}

    void act() {
        std::vector<Form*> forms;
        for (Form* f : game_.desktop.loaded_forms())
            if (f->visible()) forms.push_back(f);
        int roll = dice_.draw(100);
        if (roll <= 15 || forms.empty()) {
            game_.host.advance(dice_.draw(30) * 100);
            return;
        }
        Form& form =
            *forms[static_cast<std::size_t>(dice_.draw(static_cast<int>(forms.size())) - 1)];
        Desktop::EventScope scope {game_.desktop};
        if (roll <= 20) {
            form.key_press(dice_.draw(2) == 1 ? key_enter : 32);
            return;
        }
        if (roll <= 22) {
            // The close box, now and then: mostly answered No.
            if (dice_.draw(4) > 1) return;
            game_.host.queue_answer(dice_.draw(4) == 1 ? answer_yes : answer_no);
            form.close_by_user();
            return;
        }
        auto controls = reachable_controls(form);
        // A child mostly clicks what shows the hand or is a button.
        std::vector<Control*> inviting;
        for (Control* c : controls)
            if (c->mouse_pointer() == pointer_custom || c->kind() == ControlKind::command_button)
                inviting.push_back(c);
        if (!inviting.empty() && dice_.draw(4) > 1) controls = inviting;
        if (controls.empty()) return;
        Control& c =
            *controls[static_cast<std::size_t>(dice_.draw(static_cast<int>(controls.size())) - 1)];
        // Menus switch the game away, so they are chosen seldom: most runs
        // should play long enough to finish a game or a test.
        if (c.kind() == ControlKind::menu_item && dice_.draw(40) > 1) return;
        if (auto* box = dynamic_cast<TextBox*>(&c)) {
            box->set_text(typed_names[dice_.draw(9) - 1]);
            if (dice_.draw(2) == 1) box->key_press(key_enter);
            return;
        }
        if (auto* list = dynamic_cast<ListBox*>(&c)) {
            int n = static_cast<int>(list->items().size());
            list->set_list_index(dice_.draw(n + 1) - 2);
            list->click();
            if (dice_.draw(3) == 1) list->dblclick();
            return;
        }
        // Quitting is rare, so that most runs go deep into the game.
        if (c.kind() == ControlKind::menu_item || c.kind() == ControlKind::command_button)
            game_.host.queue_answer(dice_.draw(20) == 1 ? answer_yes : answer_no);
        c.click();
    }

  private:
    Session& game_;
    Random dice_;
};

TEST(RandomPlay, NothingAPlayerDoesBreaksTheGameOrThePlayerFile) {
    // COSMOLARK_RANDOM_PLAY_SEEDS=N plays N seeds instead, for a longer run by hand.
    unsigned long long seeds = 6;
    if (const char* wanted = std::getenv("COSMOLARK_RANDOM_PLAY_SEEDS"))
        seeds = std::strtoull(wanted, nullptr, 10);
    int finished = 0;
    for (unsigned long long seed = 1; seed <= seeds; ++seed) {
        // The folder and its player file stay from one run of the program to
        // the next, so later runs meet returning players.
        AppInFolder game {seed};
        int steps = 0;
        int runs = 0;
        while (steps < 5000) {
            Session session {seed * 100 + static_cast<unsigned long long>(runs)};
            RandomPlayer player {session, seed * 7919 + static_cast<unsigned long long>(runs)};
            ++runs;
            for (; steps < 5000 && !session.desktop.ended(); ++steps)
                player.act();
        }

        std::ifstream in {game.folder.path("cosmolark.txt"), std::ios::binary};
        std::stringstream text;
        text << in.rdbuf();
        std::string line;
        int lines = 0;
        while (std::getline(text, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            PlayerRecord record;
            EXPECT_TRUE(parse_player_record(line, record))
                << "seed " << seed << ": the game wrote a line that does not read back: " << line;
            EXPECT_TRUE(record.level == -1 || (record.level >= 1 && record.level <= 7)) << line;
            EXPECT_TRUE(record.subject >= 0 && record.subject <= 5) << line;
            ++lines;
        }
        finished += lines;
        RecordProperty("seed" + std::to_string(seed),
                       std::to_string(runs) + " runs, " + std::to_string(lines) + " records");
    }
    EXPECT_GT(finished, 0) << "no game was ever finished: the random play went nowhere";
}

} // namespace
} // namespace cosmo::testing
