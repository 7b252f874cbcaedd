#include "menu_walk.h"

#include "live_game.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "session/navigation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

namespace cosmo::live {

namespace {

struct WalkedWindow {
    const char* name;
    int level;
    bool summary;
};

constexpr std::array<WalkedWindow, 5> walked {{
    {"window B at level 1", 1, false},
    {"window A at level 4", 4, false},
    {"the IQ test", -1, false},
    {"the study level", 0, false},
    {"the score summary", 1, true},
}};

// Unloads whatever shows and opens one window for a signed-in player, as the
// main menu would.
void open(LiveGame& game, const WalkedWindow& window) {
    game.host.dispatch([&game, &window] {
        ProgramState& state = game.app.state;
        state.leaving_by_program = -1;
        for (Form* form : game.desktop.loaded_forms())
            form->force_unload();
        state.leaving_by_program = 0;
        state.player_name = "Menu Walker";
        state.player_first_name = "Menu";
        state.current_level = window.level;
        state.current_subject = 1;
        if (window.summary)
            game.app.window(WindowName::score_summary).show();
        else
            window_for_level(game.app, window.level).show();
    });
    idle(60);
}

} // namespace

int walk_menus(const std::string& player_file, const std::function<void(const QString&)>& log) {
    // Every message box gets the answer that Enter gives.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&log] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        log(QStringLiteral("  box \"%1\" answered by default").arg(box->windowTitle()));
        if (QPushButton* button = box->defaultButton())
            button->click();
        else
            box->reject();
    });
    answerer.start(25);

    std::unique_ptr<LiveGame> game;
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
        open(running(), window);
        FormWindow* shown = shown_window();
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
            open(running(), window);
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
            if (game && !game->host.ended() && !shown_window()) {
                log(QStringLiteral("FAULT: no window shows after %1 in %2").arg(path, window.name));
                ++faults;
            }
        }
    }
    game.reset();
    log(QStringLiteral("%1 menu entries picked, %2 faults").arg(picks).arg(faults));
    return faults;
}

} // namespace cosmo::live
