#pragma once

#include "platform/qt/event_sink.h"
#include "platform/qt/stage.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class QKeyEvent;
class QStyle;
class QMenuBar;
class QTimer;

namespace cosmo {

class Canvas;
class Control;
class Form;
class MenuBarView;
class PictureCache;
class Timer;

// The real window of one loaded form: caption, frame position and size from
// the form's twips, a menu bar, a canvas for the graphical controls and real
// widgets for the windowed ones, and one QTimer per running timer. `sync`
// brings it up to date with the form and touches only what changed.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    // Without a sink the window only shows its form (screenshots, tests):
    // no timers run and nothing the player does reaches the game.
    FormWindow(Form& form, PictureCache& pictures, EventSink* sink);
    ~FormWindow() override;

    Form& form() const { return form_; }
    void sync();
    // The form unloaded: its timers stop, the window hides and never reads
    // the form again.
    void detach();
    // The form unloaded but may load again in the same event (a window that
    // reloads itself for its next round): the window stops reading the form
    // yet stays on screen, so that resume() can show the new controls in the
    // same window without it blinking.
    void park();
    // The form loaded again after park(): the views of the old controls go,
    // and the next sync builds those of the new ones.
    void resume();
    bool detached() const { return link_.detached; }

    // Places and draws the window on a new stage (scale and virtual screen)
    // from the next sync on.
    void set_stage(const Stage& stage);
    // Puts the window inside a full-screen surface, or back on the desktop
    // as a window of its own (nullptr); it keeps showing if it showed.
    void set_surface(QWidget* surface);
    // Gives the keyboard to the focused control, when this window is the one
    // in front (on the desktop or inside the full-screen backdrop).
    void take_keyboard() { sync_focus(); }
    // When the window last came to the front, to keep the windows' order
    // when they move in or out of full screen.
    std::chrono::steady_clock::time_point raised_at() const { return raised_at_; }
    const Stage& stage() const { return stage_; }

    Canvas& canvas() const { return *canvas_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    // The widget that shows a windowed control, nullptr for the others.
    QWidget* view_of(const Control& control) const;
    // The client area and the menu bar as the player sees them.
    QImage snapshot();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The game's focus order moves the focus, not the toolkit's.
    bool focusNextPrevChild(bool) override { return true; }

  private:
    struct View {
        std::uint64_t revision = 0;
        QWidget* widget = nullptr;
        QTimer* timer = nullptr;
        std::uint64_t arm_serial = 0;
        bool ticking = false;
        QRect bounds;
        int z = 0;
    };
    void build_menu_bar();
    void sync_form();
    void sync_control(Control& control, View& view, bool& restack, bool& raise);
    void sync_timer(Timer& timer, View& view);
    void create_widget(Control& control, View& view);
    void sync_widget(Control& control, View& view);
    // Scroll bars as wide as the game's scale makes everything else.
    void scale_scroll_bars(QWidget& widget);
    void raise_windowed();
    void place();
    // Keys that move the focus, press or leave go to the game; false for a
    // key the focused control types or uses itself.
    bool take_nav_key(QKeyEvent* event, const Control* focused_view);
    const Control* control_of(const QObject* view) const;
    bool open_menu_bar(const QKeyEvent& event);
    // Keys while the bar highlights a title with no menu of its own (the
    // game's Exit): the arrows move along the bar, Enter, Space and Down
    // choose it, Escape leaves the bar; nothing reaches the window below.
    bool menu_bar_key(const QKeyEvent& event);
    // The toolkit's focus follows the game's.
    void sync_focus();
    bool in_front() const;
    void scale_menu_font();

    Form& form_;
    PictureCache& pictures_;
    ViewLink link_;
    QMenuBar* menu_bar_ = nullptr;
    std::unique_ptr<MenuBarView> menus_;
    Canvas* canvas_ = nullptr;
    std::unordered_map<const Control*, View> views_;
    std::uint64_t shown_revision_ = 0;
    std::string shown_caption_;
    std::string shown_picture_;
    int shown_back_color_ = -1;
    QRect shown_frame_;
    const Control* shown_focus_ = nullptr;
    Stage stage_;
    bool watching_screen_ = false;
    // The scroll bars' style for each scale the window has been drawn at;
    // kept while the window lives, as scroll bars may still hold one.
    std::map<double, std::unique_ptr<QStyle>> scroll_styles_;
    std::chrono::steady_clock::time_point raised_at_ {};
};

} // namespace cosmo
