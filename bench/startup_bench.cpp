// Start-up of `cosmolark` to its first painted window against a bare Qt
// Widgets program with one empty window, measured side by side: both programs
// are started in turn, each exits right after its first paint, and the wall
// time from start to exit and the peak resident memory of every run are
// taken. Run it where the programs can open a window (an X display or Xvfb).
//
//   startup_bench [RUNS] [GAME] [BARE]   (default 15 runs, programs beside this one)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wall_ms = 0;
    double reported_ms = 0; // the program's own figure, from main to first paint
    double cpu_ms = 0;      // user + system time of the program
    double peak_mb = 0;
    bool ok = false;
};

Run run_once(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return {};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("COSMOLARK_EXIT_AFTER_FIRST_PAINT", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    auto end = std::chrono::steady_clock::now();
    Run run;
    run.wall_ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3;
    };
    run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    long long reported = 0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(text.c_str(), "first paint after %lld ms", &reported) == 1;
    run.reported_ms = static_cast<double>(reported);
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double wall, reported, cpu, peak;
};

Summary summarise(const std::vector<Run>& runs) {
    std::vector<double> wall, reported, cpu, peak;
    for (const Run& r : runs) {
        wall.push_back(r.wall_ms);
        reported.push_back(r.reported_ms);
        cpu.push_back(r.cpu_ms);
        peak.push_back(r.peak_mb);
    }
    return {median(wall), median(reported), median(cpu), median(peak)};
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::string game = argc > 2 ? argv[2] : (here / "cosmolark").string();
    std::string bare = argc > 3 ? argv[3] : (here / "qt_bare_window").string();

    // One run of each first, unmeasured, so that both start from a warm disk cache.
    run_once(game);
    run_once(bare);
    std::vector<Run> game_runs, bare_runs;
    for (int i = 0; i < runs; ++i) {
        for (auto* list : {&game_runs, &bare_runs}) {
            Run r = run_once(list == &game_runs ? game : bare);
            if (!r.ok) {
                std::fprintf(stderr, "startup_bench: %s did not report its first paint\n",
                             (list == &game_runs ? game : bare).c_str());
                return 1;
            }
            list->push_back(r);
        }
    }
    Summary g = summarise(game_runs), b = summarise(bare_runs);
    std::printf("%d runs each, medians\n", runs);
    std::printf("%-16s %10s %16s %10s %13s\n", "program", "wall ms", "main->paint ms", "CPU ms",
                "peak RSS MB");
    for (auto [name, s] : {std::pair {"cosmolark", g}, {"bare Qt window", b}})
        std::printf("%-16s %10.1f %16.1f %10.1f %13.1f\n", name, s.wall, s.reported, s.cpu, s.peak);
    std::printf("%-16s %9.2fx %15.2fx %9.2fx %12.2fx   (targets: time <= 1.3x, memory <= 1.5x)\n",
                "ratio", g.wall / b.wall, g.reported / std::max(1.0, b.reported),
                g.cpu / std::max(1.0, b.cpu), g.peak / b.peak);
    return 0;
}
