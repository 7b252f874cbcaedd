#pragma once

#include "platform/qt/stage.h"

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <memory>

namespace cosmo {

// Chooses the stage the game's windows are shown on: the virtual screen
// fitted into the work area of the screen the game is on, or into the whole
// screen in full-screen mode, or the original size. It follows the game to
// another screen and screens that change size, toggles full screen on F11
// (from any of the program's windows) and keeps the black backdrop that
// fills the display in full-screen mode. The game's windows then live inside
// the backdrop as its children: one window for the window manager to keep on
// top and to give the keyboard, whatever the desktop.
class StageControl : public QObject {
  public:
    StageControl();
    ~StageControl() override;
    StageControl(const StageControl&) = delete;
    StageControl& operator=(const StageControl&) = delete;

    const Stage& stage() const { return stage_; }
    bool full_screen() const { return full_screen_; }
    void set_full_screen(bool on);
    bool original_size() const { return original_size_; }
    void set_original_size(bool on);
    // The game's windows are now on this screen.
    void follow_screen(QScreen* screen);
    // The black window that holds the game's windows, nullptr outside full screen.
    QWidget* backdrop() const;

    // Called after the stage or full-screen mode changed.
    std::function<void()> on_changed;
    // Called when the full-screen backdrop gets the keyboard.
    std::function<void()> on_activated;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QScreen* screen);
    void refit();

    Stage stage_;
    QPointer<QScreen> screen_;
    std::unique_ptr<QWidget> backdrop_;
    bool full_screen_ = false;
    bool original_size_ = false;
};

// The original-size choice the player made in an earlier game.
bool remembered_original_size();
void remember_original_size(bool on);

} // namespace cosmo
