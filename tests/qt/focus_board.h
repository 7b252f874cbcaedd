#pragma once

#include "sample_form.h"

#include "platform/focus.h"
#include "platform/qt/canvas.h"

#include <QRect>

#include <string>
#include <vector>

namespace cosmo::test {

// Two cards (a frame, a title over a picture) and a button on a dark window,
// with room between them, for the focus ring and the screen reader.
class CardBoardForm : public Form {
  public:
    CardBoardForm(Desktop& desktop, const TestPictures& pictures)
        : Form(desktop, "card_board_form"), pictures_ {pictures} {}
    std::vector<std::string> events;

    Control& card(int i) const { return *find("Image1", i); }
    Label& title(int i) const { return static_cast<Label&>(*find("capsule_title", i)); }
    Shape& frame(int i) const { return static_cast<Shape&>(*find("Shape1", i)); }
    Control& button() const { return *find("continue_command"); }
    static QRect frame_rect(int i) { return QRect(40 + 200 * i, 40, 140, 160); }

  protected:
    void build() override {
        set_back_color(rgb(0, 0, 64));
        for (int i = 0; i < 2; ++i) {
            const QRect r = frame_rect(i);
            Shape& frame = add_shape("Shape1", i);
            frame.move(r.x(), r.y(), r.width(), r.height());
            frame.set_border_width(2);
            frame.set_border_color(white);
            Label& title = add_label("capsule_title", i);
            title.move(r.x() + 8, r.y() + 8, 124, 24);
            title.set_back_style(BackStyle::opaque);
            title.set_back_color(white);
            title.set_caption(i == 0 ? "Mars" : "A ringed giant");
            Image& picture = add_image("Image1", i);
            picture.move(r.x() + 20, r.y() + 40, 100, 100);
            picture.set_picture(pictures_.cyan);
            picture.set_stretch(true);
            for (Control* c : {static_cast<Control*>(&title), static_cast<Control*>(&picture)}) {
                c->set_mouse_pointer(pointer_custom);
                c->on_click = [this, i] { events.push_back("card " + std::to_string(i)); };
            }
            title.share_focus_with(picture);
            title.is_chosen = [&frame] { return frame.border_width() == 6; };
            picture.is_chosen = title.is_chosen;
        }
        Label& score = add_label("score_label");
        score.move(40, 230, 200, 20);
        score.set_caption("Total Score 0");
        score.set_fore_color(white);
        CommandButton& button = add_button("continue_command");
        button.move(300, 230, 100, 30);
        button.set_caption("Continue");
        button.on_click = [this] { events.push_back("continue"); };
    }
    void on_key_press(int key) override { events.push_back("key " + std::to_string(key)); }

  private:
    const TestPictures& pictures_;
};

// The board in a window on the offscreen platform, its events run as the host runs them.
struct RenderedBoard {
    TestPictures pictures;
    HeadlessHost host;
    Desktop desktop {host};
    CardBoardForm form {desktop, pictures};
    PictureCache cache;
    TestSink sink {desktop};
    std::unique_ptr<FormWindow> window;

    RenderedBoard() {
        host.attach(desktop);
        form.show();
        window = std::make_unique<FormWindow>(form, cache, &sink);
        sink.window = window.get();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->sync();
        window->show();
    }
    QImage client() {
        window->sync();
        QImage image = window->canvas().grab().toImage();
        return image.scaled(window->canvas().size());
    }
    void focus(Control* control) {
        form.set_focus(control);
        window->sync();
    }
};

} // namespace cosmo::test
