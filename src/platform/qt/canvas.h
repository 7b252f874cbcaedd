#pragma once

#include "platform/qt/stage.h"

#include <QColor>
#include <QCursor>
#include <QWidget>

#include <functional>
#include <vector>

namespace cosmo {

class Control;
class Form;
class PictureCache;

// The client area of a window: its back colour and picture, and the
// graphical controls painted back to front by their z-order. The windowed
// controls are its child widgets, so they always lie above. Clicks and the
// mouse pointer follow the topmost visible label or image under the mouse.
// The controls are laid out in design pixels and drawn at the stage's scale.
class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(Form& form, PictureCache& pictures, QWidget* parent);

    // Re-sorts the graphical controls after their set or their z-order changed.
    void restack();
    // The form is going away: stop reading it.
    void detach();
    // The form loaded again: read its new controls.
    void attach();

    const Stage& stage() const { return stage_; }
    // Draws at a new scale; the window sizes the canvas.
    void set_stage(const Stage& stage);
    // Repaints a rectangle given in design pixels.
    void update_design(const QRect& design);

    // The topmost visible label or image at a client point in design pixels;
    // nullptr for the
    // window itself (a disabled control takes the point from those below).
    Control* control_at(QPoint point) const;
    // The pointer the player sees at a client point in design pixels.
    QCursor pointer_at(QPoint point) const;
    // Shows the pointer for where the mouse is now, after the model changed.
    void refresh_pointer();
    // Moves the focus ring to where the window's focus is now.
    void sync_focus_ring();
    QRect focus_ring() const { return ring_; }

    Form& form() const { return form_; }
    bool detached() const { return detached_; }
    // What was last announced to screen readers on this window: the text of
    // its status line, read out when it changes. Nothing shows on screen.
    void announce(const QString& text);
    const QString& announcement() const { return announcement_; }

    std::function<void(Control&)> on_click;
    std::function<void(Control&)> on_dblclick;
    std::function<void()> on_painted;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void show_pointer(QPoint point);
    QPoint design_point(const QMouseEvent& event) const;

    Form& form_;
    PictureCache& pictures_;
    std::vector<Control*> graphics_; // back to front
    Control* pressed_ = nullptr;
    bool swallow_release_ = false;
    bool detached_ = false;
    int shown_pointer_ = -1;
    Stage stage_;
    QRect ring_;
    QColor ring_back_;
    QString announcement_;
};

// The stage of the canvas that holds a windowed control's view.
const Stage& stage_of(const QWidget& view);

} // namespace cosmo
