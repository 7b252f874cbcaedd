/*
 * Opens each of the five windows below once to learn its menu entries by caption path, then
 * reopens it afresh before every pick, finds the entry again by path and triggers it if enabled.
 * The game is rebuilt whenever a pick has ended the program, so the walk goes on to the end of the
 * list. The BoxAnswerer lives across the whole walk, so a box raised by any pick gets its default
 * answer.
 */
#include "menu_walk.h"

#include "live_game.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"

#include <QAction>
#include <QApplication>

#include <array>
#include <memory>

namespace cosmo::live {

namespace {

struct WalkedWindow {
    const char* name;
    int level;
    bool summary;
};

// Each row gives the name for the log, the level handed to open_window and whether the score
// summary opens instead.
constexpr std::array<WalkedWindow, 5> walked {{
    {"Solarez at level 1", 1, false},
    {"Solartz at level 4", 4, false},
    {"the IQ test", -1, false},
    {"the study level", 0, false},
    {"the score summary", 1, true},
}};

} // namespace

int walk_menus(const std::string& player_file, const std::function<void(const QString&)>& log) {
    const BoxAnswerer answerer(log);

    std::unique_ptr<LiveGame> game;
    // Builds and starts a fresh game when there is none yet or the last pick ended the program;
    // the old game is reset first so two never live at once.
    auto running = [&game, &player_file]() -> LiveGame& {
        if (!game || game->host.ended()) {
            game.reset();
            game = std::make_unique<LiveGame>(player_file);
            game->start();
        }
        return *game;
    };

    int faults = 0;
    int picks = 0;
    for (const WalkedWindow& window : walked) {
        open_window(running(), window.level, window.summary);
        FormWindow* shown = shown_window();
        // Only the paths are kept from this first opening, since each pick looks its action up
        // again in a window opened anew.
        std::vector<QString> paths;
        if (shown)
            for (const MenuEntry& entry : menu_entries(*shown))
                paths.push_back(entry.path);
        if (paths.empty()) {
            log(QStringLiteral("FAULT: %1 shows no menu").arg(window.name));
            ++faults;
            continue;
        }
        for (const QString& path : paths) {
            // Reopening before every pick means each entry starts from the same window, not from
            // whatever the previous pick left.
            open_window(running(), window.level, window.summary);
            QAction* action = nullptr;
            if (FormWindow* again = shown_window())
                for (const MenuEntry& entry : menu_entries(*again))
                    if (entry.path == path) action = entry.action;
            if (!action) {
                log(QStringLiteral("FAULT: %1 lost its entry %2").arg(window.name, path));
                ++faults;
                continue;
            }
            if (!action->isEnabled()) {
                log(QStringLiteral("%1: %2 (disabled, not picked)").arg(window.name, path));
                continue;
            }
            log(QStringLiteral("%1: %2").arg(window.name, path));
            action->trigger();
            ++picks;
            idle(120);
            // A pick that ended the program is not a fault; only a program still running with no
            // window counts.
            if (game && !game->host.ended() && !shown_window()) {
                log(QStringLiteral("FAULT: no window shows after %1 in %2").arg(path, window.name));
                ++faults;
            }
        }
    }
    // The game is destroyed while the answerer still lives, so boxes shown on the way out are
    // answered too.
    game.reset();
    log(QStringLiteral("%1 menu entries picked, %2 faults").arg(picks).arg(faults));
    return faults;
}

} // namespace cosmo::live
