// Solarez between two rounds on the headless host: the reload of the window
// for the next round (unload, load step, deal, the six cards filled), and a
// whole round of game logic that ends in the review screen with its three
// essays read, cut and marked.
//
//   round_bench   (run from the build folder; it copies the content's texts)

#include "app/app.h"
#include "content/catalogue.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "solarez/solarez.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace cosmo;

// The catalogue and the essays in a folder of the benchmark's own, made the
// working folder; Solarez loaded at a level, All Universe.
class Game {
  public:
    explicit Game(int level) {
        fs::path content = fs::read_symlink("/proc/self/exe").parent_path() / "content";
        fs::path folder = fs::temp_directory_path() / "cosmolark-bench-round";
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(content))
            if (entry.path().extension() == ".txt" && entry.path().filename() != "cosmolark.txt")
                fs::copy_file(entry.path(), folder / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
        fs::current_path(folder);
        host.attach(desktop);
        load_category_tables(app.state.catalogue);
        load_catalogue(app.state.catalogue);
        app.state.current_level = level;
        app.state.current_subject = 0;
        app.state.player_name = "Ann Lee";
        Desktop::EventScope scope {desktop};
        app.solarez->load();
    }

    // What play_again_command does between two rounds. The game starts
    // again before its last round, whose review waits for "Game Over".
    void reload() {
        Desktop::EventScope scope {desktop};
        if (app.state.round_number == 13) app.state.round_number = 0;
        app.state.leaving_by_program = -1;
        app.solarez->unload();
        app.solarez->load();
    }

    void click(const char* name, int index = -1) {
        Desktop::EventScope scope {desktop};
        app.solarez->find(name, index)->click();
    }

    // The board played without a wrong try (level 6: each pair named), the
    // bonus answered, Continue, and the next tick that builds the review.
    void play_to_review(bool level_6) {
        const RoundDeal& deal = app.solarez->round().deal;
        for (unsigned k = 1; k <= 3; ++k) {
            click("capsule_title", deal.card_a_pos[k] - 1);
            click("capsule_title", deal.card_b_pos[k] - 1);
            if (level_6) {
                click("correct_choice", static_cast<int>(k) - 1);
                host.advance(1000);
            }
        }
        host.advance(3000);
        click("capsule_title", 4);
        click("CONTINUE_COMMAND");
        host.advance(200);
    }

    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};
};

void reload_only(benchmark::State& state) {
    Game game {static_cast<int>(state.range(0))};
    for (auto _ : state) {
        game.reload();
        benchmark::DoNotOptimize(game.app.solarez->round().deal.round_subject);
    }
}
BENCHMARK(reload_only)->ArgName("level")->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

void round_to_review(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Game game {level};
    for (auto _ : state) {
        game.reload();
        game.play_to_review(level == 6);
        if (!game.app.solarez->find("play_again_command")->visible())
            state.SkipWithError("the review screen was not reached");
    }
}
BENCHMARK(round_to_review)->ArgName("level")->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
