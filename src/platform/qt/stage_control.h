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
// fills the display around the virtual screen in full-screen mode.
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
    // The black window under the game's windows, nullptr outside full screen.
    QWidget* backdrop() const;

    // Called after the stage or full-screen mode changed.
    std::function<void()> on_changed;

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
