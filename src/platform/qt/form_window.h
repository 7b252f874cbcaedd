#pragma once

#include "platform/qt/event_sink.h"
#include "platform/qt/stage.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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
    void raise_windowed();
    void place();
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
    Stage stage_;
    bool watching_screen_ = false;
};

} // namespace cosmo
