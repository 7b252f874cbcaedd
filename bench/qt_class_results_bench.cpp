// The Class Results window on a player file of a million records from a
// thousand pupils: from the file to the table sorted by name, ready to show,
// and the CSV export (reading, figures, writing). Targets: 1 s and 2 s.

#include "class_results/class_records.h"
#include "class_results/results_csv.h"
#include "class_results_qt/class_results_window.h"
#include "class_results_qt/class_table_model.h"
#include "records/player_file.h"
#include "synthetic_players.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int record_count = 1'000'000;
constexpr int pupil_count = 1'000;

// Pupils take turns in small runs, on every level and area, over a school year.
fs::path make_file() {
    const fs::path path = fs::temp_directory_path() / "cosmolark-bench-class.txt";
    const std::string text =
        cosmo::bench::synthetic_player_records(record_count, pupil_count, 3, "Pupil ", [](int i) {
            const int day = i / 5000; // about two hundred school days
            return (day / 28 < 9 ? "0" : "") + std::to_string(day / 28 + 1) + "-" +
                   (day % 28 < 9 ? "0" : "") + std::to_string(day % 28 + 1) + "-2026";
        });
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const fs::path& class_file() {
    static const fs::path path = make_file();
    return path;
}

// What --class-results does before the window is painted: read, work out every
// pupil's row, sort the table by name.
void open_sorted_table(benchmark::State& state) {
    const QString file = QString::fromStdString(class_file().string());
    int rows = 0;
    for (auto _ : state) {
        cosmo::ClassResultsWindow window(file);
        rows = window.shown().rowCount();
        benchmark::DoNotOptimize(window.shown().index(0, 0).data());
    }
    state.counters["pupils"] = rows;
}

// What --export-results does: read, figures per pupil, level and area, write.
void export_csv(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "cosmolark-bench-class.csv";
    std::size_t bytes = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto records = cosmo::read_class_records(class_file().string());
        const std::string csv = cosmo::results_csv(*records);
        std::string reason;
        if (!cosmo::write_text_file(out.string(), csv, reason)) state.SkipWithError(reason.c_str());
        bytes = csv.size();
        rows = static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) - 1;
    }
    state.counters["csv_bytes"] = static_cast<double>(bytes);
    state.counters["csv_rows"] = static_cast<double>(rows);
    fs::remove(out);
}

// The reading alone, for comparison.
void read_records(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(cosmo::read_class_records(class_file().string()));
}

} // namespace

BENCHMARK(read_records)->Unit(benchmark::kMillisecond);
BENCHMARK(open_sorted_table)->Unit(benchmark::kMillisecond);
BENCHMARK(export_csv)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove(class_file());
    return 0;
}
