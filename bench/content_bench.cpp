// Loading the content catalogue, then reading, cutting and locating every
// clue of every subject's essay, as the study level does for each page.

#include "content/catalogue.h"
#include "content/essay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The content folder: $COSMOLARK_CONTENT, or data/ of the source tree.
std::filesystem::path content_folder() {
    if (const char* env = std::getenv("COSMOLARK_CONTENT")) return env;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

void catalogue_and_all_clues(benchmark::State& state) {
    const std::filesystem::path folder = content_folder();
    const std::string catalogue_file = (folder / "solar4z_numb.txt").string();
    int located = 0;
    for (auto _ : state) {
        cosmo::Catalogue catalogue;
        cosmo::load_category_tables(catalogue);
        if (!cosmo::load_catalogue(catalogue, catalogue_file)) {
            state.SkipWithError("no catalogue in the content folder");
            return;
        }
        located = 0;
        for (int s = 1; s <= catalogue.subject_count; ++s) {
            cosmo::Essay essay =
                cosmo::read_essay_file((folder / cosmo::essay_file_name(s)).string());
            std::string joined = cosmo::joined_text(essay);
            for (int k = 1; k <= catalogue.subject_item_count[s]; ++k) {
                cosmo::ClueSpan span = cosmo::locate_clue_sentence(
                    essay, catalogue.item_number_a[s][k], catalogue.item_number_b[s][k]);
                located += span.length > 0;
            }
            benchmark::DoNotOptimize(joined.data());
        }
        benchmark::DoNotOptimize(located);
    }
    state.counters["clues_located"] = located;
}

void cut_and_locate_only(benchmark::State& state) {
    const std::filesystem::path folder = content_folder();
    cosmo::Catalogue catalogue;
    cosmo::load_category_tables(catalogue);
    if (!cosmo::load_catalogue(catalogue, (folder / "solar4z_numb.txt").string())) {
        state.SkipWithError("no catalogue in the content folder");
        return;
    }
    std::vector<std::string> texts;
    for (int s = 1; s <= catalogue.subject_count; ++s) {
        auto essay = std::ifstream((folder / cosmo::essay_file_name(s)).string(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(essay), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        int located = 0;
        for (int s = 1; s <= catalogue.subject_count; ++s) {
            cosmo::Essay essay = cosmo::cut_essay(texts[static_cast<std::size_t>(s - 1)]);
            for (int k = 1; k <= catalogue.subject_item_count[s]; ++k)
                located += cosmo::locate_clue_sentence(essay, catalogue.item_number_a[s][k],
                                                       catalogue.item_number_b[s][k])
                               .length > 0;
        }
        benchmark::DoNotOptimize(located);
    }
}

BENCHMARK(catalogue_and_all_clues)->Unit(benchmark::kMicrosecond);
BENCHMARK(cut_and_locate_only)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
