// Reading a player file of a million records: the game's readers against a
// plain std::getline loop over the same file.

#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "platform/seqfile.h"
#include "records/player_file.h"
#include "session/program_state.h"
#include "synthetic_players.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int record_count = 1'000'000;

// Forty players taking turns in small runs, with levels, areas and scores
// spread as real play would spread them.
const std::string& player_file() {
    static const std::string path = [] {
        auto file = std::filesystem::temp_directory_path() / "cosmolark-bench-players.txt";
        const std::string text = cosmo::bench::synthetic_player_records(
            record_count, 40, 4, "Player ", [](int) { return std::string {"12-13-1998"}; });
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }();
    return path;
}

// The worst case for the player list: every record by a new player.
const std::string& distinct_player_file() {
    static const std::string path = [] {
        auto file = std::filesystem::temp_directory_path() / "cosmolark-bench-distinct.txt";
        std::string text;
        text.reserve(static_cast<std::size_t>(record_count) * 40);
        for (int i = 0; i < record_count; ++i)
            text += cosmo::format_player_record("Player " + std::to_string(i), "12-13-1998", 1, 0,
                                                i % 160);
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }();
    return path;
}

void getline_loop(benchmark::State& state) {
    const std::string& path = player_file();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

void scores_for(benchmark::State& state) {
    const std::string& path = player_file();
    for (auto _ : state) {
        auto scores = cosmo::scores_for("Player 7 Lee", 3, 0, path);
        benchmark::DoNotOptimize(scores.data());
    }
}

void ensure_and_scan_players(benchmark::State& state) {
    const std::string& path = player_file();
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop(host);
    host.attach(desktop);
    cosmo::ProgramState program;
    for (auto _ : state) {
        cosmo::ensure_and_scan_players(program, desktop, path);
        benchmark::DoNotOptimize(program.player_name_count);
    }
    if (program.player_name_count != 40) state.SkipWithError("wrong player count");
}

void ensure_and_scan_players_all_distinct(benchmark::State& state) {
    const std::string& path = distinct_player_file();
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop(host);
    host.attach(desktop);
    cosmo::ProgramState program;
    for (auto _ : state) {
        cosmo::ensure_and_scan_players(program, desktop, path);
        benchmark::DoNotOptimize(program.player_name_count);
    }
    if (program.player_name_count != record_count) state.SkipWithError("wrong player count");
}

void last_level_and_subject(benchmark::State& state) {
    const std::string& path = player_file();
    for (auto _ : state) {
        auto last = cosmo::last_level_and_subject("Player 7 Lee", path);
        benchmark::DoNotOptimize(last);
    }
}

BENCHMARK(getline_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(scores_for)->Unit(benchmark::kMillisecond);
BENCHMARK(ensure_and_scan_players)->Unit(benchmark::kMillisecond);
BENCHMARK(last_level_and_subject)->Unit(benchmark::kMillisecond);
BENCHMARK(ensure_and_scan_players_all_distinct)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
