#pragma once

// The whole game in real windows, as the program assembles it, for tests that
// play it on a real display: the Qt host, the desktop and every window.

#include "app/app.h"
#include "platform/desktop.h"
#include "platform/qt/qt_host.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace cosmo {

class FormWindow;

namespace live {

// A private copy of the built content folder (pictures, sounds, texts) made the
// working folder, with the player file inside it, so that a test's games never
// touch another run's scores.
class ContentCopy {
  public:
    explicit ContentCopy(const QString& built_content);
    bool ok() const { return ok_; }
    std::string player_file() const;

  private:
    QTemporaryDir folder_;
    bool ok_ = false;
};

struct LiveGame {
    explicit LiveGame(const std::string& player_file);
    // Loads the title window, as the program does at start.
    void start();

    QtHost host;
    Desktop desktop {host};
    App app {desktop};
};

// Unloads whatever shows and opens the window of a level (or the score
// summary) for a signed-in player, as the main menu would.
void open_window(LiveGame& game, int level, bool summary = false);

// The window the player is looking at: the active game window, or else the
// last visible one; nullptr while none shows.
FormWindow* shown_window();

// The leaf entries of a window's menu bar, with a path of captions for the log.
struct MenuEntry {
    class QAction* action = nullptr;
    QString path;
};
std::vector<MenuEntry> menu_entries(const FormWindow& window);

// While it lives, every message box that opens gets the answer Enter gives
// (its default button), each noted in the log.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(std::function<void(const QString&)> log);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  private:
    std::unique_ptr<class QTimer> timer_;
};

// Waits while the event loop runs, as a player who does nothing.
void idle(int milliseconds);

} // namespace live
} // namespace cosmo
