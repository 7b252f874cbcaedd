/*
 * Switches full screen and the original size many times on a game window, by F11 and by Settings
 * entries, and checks what shows after each switch. Each of two passes (started scaled, then at
 * the original size) opens level 1, runs a fixed list of switches twice, ensures full screen,
 * opens level 4 inside it and leaves full screen. check waits for the switch to settle, then
 * requires a shown window inside the screen area, centred in it and holding the keyboard. Every
 * check and switch adds its faults to the total returned.
 */
#include "screen_modes.h"

#include "live_game.h"
#include "platform/qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace cosmo::live {

namespace {

// The three ways a switch is made.
enum class Toggle { f11, full_screen_entry, original_size_entry };

// The first entry whose caption path contains the caption anywhere, whatever menu it sits in;
// nullptr when none does.
QAction* settings_entry(FormWindow& window, const QString& caption) {
    for (const MenuEntry& entry : menu_entries(window))
        if (entry.path.contains(caption)) return entry.action;
    return nullptr;
}

// Waits up to two seconds for the window system to give the keyboard to the
// game's front window, as it does after a change of mode.
bool holds_keyboard(FormWindow& window) {
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms through idle, so the event loop can deliver the activation it waits for.
    while (waited.elapsed() < 2000) {
        QWidget* focus = QApplication::focusWidget();
        // The focus must be the window itself or a widget inside it; an active window with focus
        // elsewhere does not count.
        if (window.isActiveWindow() && focus && (focus == &window || window.isAncestorOf(focus)))
            return true;
        idle(50);
    }
    return false;
}

// What the player sees after a change; a line for each fault.
int check(LiveGame& game, const QString& step, const std::function<void(const QString&)>& log) {
    // Gives the switch 300 ms to settle before anything is measured.
    idle(300);
    int faults = 0;
    auto fault = [&](const QString& what) {
        log(QStringLiteral("FAULT after %1: %2").arg(step, what));
        ++faults;
    };
    FormWindow* window = shown_window();
    if (!window) {
        fault(QStringLiteral("no game window shows"));
        return faults;
    }
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const bool full = game.host.full_screen();
    // Full screen is measured against the whole screen, a window against the area left free by
    // panels.
    const QRect area = full ? screen->geometry() : screen->availableGeometry();
    // The window's own area in screen coordinates, without any frame the window manager adds.
    const QRect shown(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (!area.contains(shown))
        fault(QStringLiteral("the window (%1,%2 %3x%4) is not inside the screen")
                  .arg(shown.x())
                  .arg(shown.y())
                  .arg(shown.width())
                  .arg(shown.height()));
    // A window manager adds a title bar above a window of its own, so the
    // window proper may sit that much lower.
    const int left_gap = shown.left() - area.left();
    const int right_gap = area.right() - shown.right();
    const int top_gap = shown.top() - area.top();
    const int bottom_gap = area.bottom() - shown.bottom();
    // Worked example: in an area 0..1919 wide, a window 1280 wide at x 320 has gaps 320 and
    // 1919-1599 = 320, so they match; vertically a 60-pixel difference is allowed for a top-level
    // window, 2 otherwise.
    const int frame = window->isWindow() ? 60 : 2;
    if (std::abs(left_gap - right_gap) > 2 || std::abs(top_gap - bottom_gap) > frame)
        fault(QStringLiteral("the window is not centred (gaps %1 %2 %3 %4)")
                  .arg(left_gap)
                  .arg(right_gap)
                  .arg(top_gap)
                  .arg(bottom_gap));
    if (!holds_keyboard(*window)) {
        QWidget* active = QApplication::activeWindow();
        QWidget* focus = QApplication::focusWidget();
        fault(QStringLiteral("the keyboard is not on the game (active: %1, focus: %2)")
                  .arg(active ? QString::fromLatin1(active->metaObject()->className())
                              : QStringLiteral("none"))
                  .arg(focus ? QString::fromLatin1(focus->metaObject()->className())
                             : QStringLiteral("none")));
    }
    return faults;
}

// Returns 1 when there is no window or no such entry, else the faults check finds.
int toggle(LiveGame& game, Toggle how, const std::function<void(const QString&)>& log) {
    FormWindow* window = shown_window();
    if (!window) return 1;
    QString step;
    if (how == Toggle::f11) {
        step = QStringLiteral("F11");
        QWidget* focus = QApplication::focusWidget();
        // F11 goes to the focus widget wherever it is, or to the window when nothing has focus.
        QTest::keyClick(focus ? focus : window, Qt::Key_F11);
    } else {
        const QString caption = how == Toggle::full_screen_entry ? QStringLiteral("Full Screen")
                                                                 : QStringLiteral("Original Size");
        step = QStringLiteral("Settings > ") + caption;
        QAction* action = settings_entry(*window, caption);
        if (!action) {
            log(QStringLiteral("FAULT: no entry %1").arg(caption));
            return 1;
        }
        action->trigger();
    }
    // The log line records the mode after the switch, as the host reports it.
    step += QStringLiteral(" (now %1%2)")
                .arg(game.host.full_screen() ? QStringLiteral("full screen")
                                             : QStringLiteral("windowed"))
                .arg(game.host.original_size() ? QStringLiteral(", original size") : QString());
    log(step);
    return check(game, step, log);
}

} // namespace

int check_screen_modes(const std::string& player_file,
                       const std::function<void(const QString&)>& log) {
    const BoxAnswerer answerer(log);
    int faults = 0;
    for (bool start_at_original_size : {false, true}) {
        log(start_at_original_size ? QStringLiteral("started at the original size")
                                   : QStringLiteral("started scaled"));
        auto game = std::make_unique<LiveGame>(player_file);
        // Must be set before start so the first window already opens at that size.
        game->host.start_at_original_size(start_at_original_size);
        game->start();
        open_window(*game, 1);
        faults += check(*game, QStringLiteral("opening Solarez"), log);
        // Eleven switches, each followed by a check; the list runs twice per pass.
        const Toggle order[] = {
            Toggle::f11,
            Toggle::f11,
            Toggle::full_screen_entry,
            Toggle::original_size_entry,
            Toggle::f11,
            Toggle::original_size_entry,
            Toggle::full_screen_entry,
            Toggle::original_size_entry,
            Toggle::original_size_entry,
            Toggle::f11,
            Toggle::f11,
        };
        for (int round = 0; round < 2; ++round)
            for (Toggle how : order)
                faults += toggle(*game, how, log);
        // A window that opens in full screen comes up inside it, in front.
        if (!game->host.full_screen()) faults += toggle(*game, Toggle::f11, log);
        // Opened while full screen is on, so check sees how a new window enters it.
        open_window(*game, 4);
        faults += check(*game, QStringLiteral("opening Solartz in full screen"), log);
        faults += toggle(*game, Toggle::f11, log);
        game->host.set_original_size(false);
    }
    log(QStringLiteral("screen modes: %1 faults").arg(faults));
    return faults;
}

} // namespace cosmo::live
