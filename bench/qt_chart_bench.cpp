// Opening the progress chart on a player file of a million records: the
// chart's rules and the painting of the chart control at its size in the
// score summary, from the scores the summary holds and, for comparison, with
// the player file read again.

#include "platform/chart.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/chart_painter.h"
#include "records/player_file.h"
#include "records/progress_chart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int record_count = 1'000'000;
// The chart's place in the score summary.
constexpr int chart_width = 690;
constexpr int chart_height = 400;

// all_mine: every record is the player's at the chart's level and area (a
// million points to draw); otherwise forty players share the file.
fs::path make_file(bool all_mine) {
    const fs::path path = fs::temp_directory_path() /
                          (std::string {"cosmolark-bench-chart-"} + (all_mine ? "mine" : "mixed"));
    std::string text;
    text.reserve(static_cast<std::size_t>(record_count) * 40);
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    int player = 0;
    for (int i = 0; i < record_count; ++i) {
        if (all_mine) {
            text += cosmo::format_player_record("Player 7 Lee", "12-13-1998", 3, 0,
                                                static_cast<int>(next(160)));
            continue;
        }
        if (next(4) == 0) player = static_cast<int>(next(40));
        const int level = next(8) == 0 ? -1 : static_cast<int>(1 + next(7));
        text += cosmo::format_player_record("Player " + std::to_string(player) + " Lee",
                                            "12-13-1998", level, static_cast<int>(next(6)),
                                            static_cast<int>(next(160)));
    }
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

class ChartForm : public cosmo::Form {
  public:
    explicit ChartForm(cosmo::Desktop& d) : Form(d, "chart_form") {}
    cosmo::Chart* chart = nullptr;

  protected:
    void build() override {
        chart = &add<cosmo::Chart>("progress_chart", -1);
        chart->move(0, 0, chart_width, chart_height);
    }
};

void open_chart(benchmark::State& state, bool all_mine) {
    const fs::path path = make_file(all_mine);
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    ChartForm form {desktop};
    form.load();
    QImage image(chart_width, chart_height, QImage::Format_ARGB32_Premultiplied);
    std::size_t points = 0;
    for (auto _ : state) {
        std::vector<int> scores = cosmo::scores_for("Player 7 Lee", 3, 0, path.string());
        const cosmo::ProgressChart progress =
            cosmo::progress_chart(std::move(scores), cosmo::RankScale::game);
        cosmo::show_progress_chart(*form.chart, progress);
        QPainter painter(&image);
        cosmo::paint_chart(painter, *form.chart, image.rect());
        points = progress.scores.size();
    }
    state.counters["points"] = static_cast<double>(points);
    fs::remove(path);
}

void one_players_million_games(benchmark::State& state) {
    open_chart(state, true);
}
void forty_players_million_games(benchmark::State& state) {
    open_chart(state, false);
}

// What the chart button does: the score summary read the player's scores at
// its load, so opening the chart is its rules and its painting.
void open_from_held_scores(benchmark::State& state) {
    const fs::path path = make_file(true);
    const std::vector<int> held = cosmo::scores_for("Player 7 Lee", 3, 0, path.string());
    fs::remove(path);
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    ChartForm form {desktop};
    form.load();
    QImage image(chart_width, chart_height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        cosmo::show_progress_chart(*form.chart,
                                   cosmo::progress_chart(held, cosmo::RankScale::game));
        QPainter painter(&image);
        cosmo::paint_chart(painter, *form.chart, image.rect());
    }
    state.counters["points"] = static_cast<double>(held.size());
}

// The painting alone, of a million points.
void paint_a_million_points(benchmark::State& state) {
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    ChartForm form {desktop};
    form.load();
    std::vector<int> scores(record_count);
    unsigned seed = 12345;
    for (int& s : scores) {
        seed = seed * 1103515245u + 12345u;
        s = static_cast<int>((seed >> 16) % 160);
    }
    cosmo::show_progress_chart(*form.chart,
                               cosmo::progress_chart(std::move(scores), cosmo::RankScale::game));
    QImage image(chart_width, chart_height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        cosmo::paint_chart(painter, *form.chart, image.rect());
    }
}

} // namespace

BENCHMARK(paint_a_million_points)->Unit(benchmark::kMillisecond);
BENCHMARK(open_from_held_scores)->Unit(benchmark::kMillisecond);
BENCHMARK(one_players_million_games)->Unit(benchmark::kMillisecond);
BENCHMARK(forty_players_million_games)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
