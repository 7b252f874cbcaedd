// Opening the score summary on a player file of a million records: the whole
// load step, from reading the file to the ranks.

#include "app/app.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "players/show_scores_form.h"
#include "records/player_file.h"
#include "records/score_averages.h"
#include "synthetic_players.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int record_count = 1'000'000;

// A window that stays open so that closing the summary never ends the run.
class KeepOpen : public cosmo::Form {
  public:
    explicit KeepOpen(cosmo::Desktop& d) : Form(d, "keep_open") {}

  protected:
    void build() override {}
};

// Writes the player file into a folder of its own. all_mine: every record is
// the player's at the level and area of the summary (the most work for the
// averages and the high scores); otherwise forty players share the file.
fs::path make_folder(bool all_mine) {
    fs::path folder = fs::temp_directory_path() /
                      (std::string {"cosmolark-bench-summary-"} + (all_mine ? "mine" : "mixed"));
    fs::create_directories(folder);
    std::string text;
    if (all_mine) {
        text.reserve(static_cast<std::size_t>(record_count) * 40);
        for (int i = 0; i < record_count; ++i)
            text += cosmo::format_player_record("Player 7 Lee", "12-13-1998", 3, 0, (i * 37) % 160);
    } else {
        text = cosmo::bench::synthetic_player_records(
            record_count, 40, 4, "Player ", [](int) { return std::string {"12-13-1998"}; });
    }
    std::ofstream(folder / "cosmolark.txt", std::ios::binary) << text;
    return folder;
}

void open_summary(benchmark::State& state, bool all_mine) {
    const fs::path old_dir = fs::current_path();
    fs::current_path(make_folder(all_mine));

    cosmo::HeadlessHost host;
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    cosmo::App app {desktop};
    KeepOpen keep_open {desktop};
    app.state.player_name = "Player 7 Lee";
    app.state.player_first_name = "Player";
    app.state.current_level = 3;
    app.state.current_subject = 0;
    app.state.game_score = 105;
    app.state.sound_on = 0;
    {
        cosmo::Desktop::EventScope scope {desktop};
        keep_open.load();
    }

    for (auto _ : state) {
        cosmo::Desktop::EventScope scope {desktop};
        app.show_scores_form->load();
        app.state.leaving_by_program = -1;
        app.show_scores_form->unload();
    }
    fs::current_path(old_dir);
}

void one_players_million_games(benchmark::State& state) {
    open_summary(state, true);
}
void forty_players_million_games(benchmark::State& state) {
    open_summary(state, false);
}

// The summary's own share: averages, best and the ten highest of a million.
void figures_of_a_million_scores(benchmark::State& state) {
    std::vector<int> scores(record_count);
    unsigned seed = 12345;
    for (int& s : scores) {
        seed = seed * 1103515245u + 12345u;
        s = static_cast<int>((seed >> 16) % 160);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(cosmo::score_figures(scores));
}

} // namespace

BENCHMARK(figures_of_a_million_scores)->Unit(benchmark::kMillisecond);
BENCHMARK(one_players_million_games)->Unit(benchmark::kMillisecond);
BENCHMARK(forty_players_million_games)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
