/*
 * Provides the fixtures the Qt tests draw on. TestPictures writes two small pictures into its own
 * temporary folder. SampleForm lays out one control of every kind at fixed places and records each
 * handled event as a string in events. RenderedForm ties a headless desktop, the sample form and a
 * FormWindow together, so tests can click the window and read back its pixels.
 */
#include "sample_form.h"

#include "platform/qt/canvas.h"

#include <QPainter>

namespace cosmo::test {

// Both files live in dir, so their paths stay valid only while this object lives; SampleForm keeps
// a reference to it rather than a copy.
TestPictures::TestPictures() {
    QImage plain(4, 4, QImage::Format_RGB32);
    plain.fill(QColor(0, 255, 255));
    cyan = dir.filePath("cyan.png").toStdString();
    plain.save(QString::fromStdString(cyan));

    // A hand on a magenta surround with its finger tip at the top, (8, 2).
    QImage pointer(32, 32, QImage::Format_RGB32);
    pointer.fill(QColor(255, 0, 255));
    QPainter p(&pointer);
    // The finger is the 3-pixel strip over x 7 to 9, centred on x 8, with its top row at y 2; the
    // wider block from y 16 is the palm.
    p.fillRect(7, 2, 3, 14, Qt::white);
    p.fillRect(5, 16, 16, 12, Qt::white);
    p.end();
    // QImage::save picks the format from the suffix, so this is a BMP while cyan.png is a PNG.
    hand = dir.filePath("hand.bmp").toStdString();
    pointer.save(QString::fromStdString(hand));
}

SampleForm::SampleForm(Desktop& desktop, const TestPictures& pictures)
    : Form(desktop, "sample_form"), pictures_ {pictures} {}

void SampleForm::build() {
    set_caption("Sample");
    set_back_color(rgb(0, 0, 64));
    // Named as a file that TestPictures never writes, unlike the pictures further down.
    set_picture("no_such_background.bmp");

    Shape& frame = add_shape("frame_shape");
    frame.move(10, 10, 100, 60);
    frame.set_border_width(3);
    frame.set_border_color(red);
    frame.set_back_style(BackStyle::opaque);
    frame.set_back_color(green);

    Shape& oval = add_shape("oval_shape");
    oval.move(120, 10, 80, 60);
    oval.set_shape(ShapeType::oval);
    oval.set_border_width(2);
    oval.set_border_color(blue);

    Line& line = add_line("rule_line");
    line.move(10, 80, 200, 0);
    line.set_border_width(2);
    line.set_border_color(yellow);

    Label& opaque = add_label("opaque_label");
    opaque.move(220, 10, 120, 40);
    opaque.set_back_style(BackStyle::opaque);
    opaque.set_back_color(yellow);
    opaque.set_caption("Opaque");
    opaque.set_font({"Arial", 10, true, false});
    opaque.on_click = [this] { events.push_back("click opaque_label"); };

    // The back and front labels share x 400 to 459 and y 20 to 49, so tests can see which of the
    // two a click in that area reaches.
    Label& back = add_label("back_label");
    back.move(360, 10, 100, 40);
    back.set_back_style(BackStyle::opaque);
    back.set_back_color(red);
    back.on_click = [this] { events.push_back("click back_label"); };
    Label& front = add_label("front_label");
    front.move(400, 20, 100, 40);
    front.set_back_style(BackStyle::opaque);
    front.set_back_color(blue);
    front.set_mouse_pointer(pointer_custom);
    front.on_click = [this] { events.push_back("click front_label"); };
    front.on_dblclick = [this] { events.push_back("dblclick front_label"); };

    // Hidden, yet it still has a handler, so a click reaching it would show up in events.
    Label& hidden = add_label("hidden_label");
    hidden.move(520, 10, 80, 40);
    hidden.set_back_style(BackStyle::opaque);
    hidden.set_back_color(rgb(255, 0, 255));
    hidden.set_mouse_pointer(pointer_no_drop);
    hidden.hide();
    hidden.on_click = [this] { events.push_back("click hidden_label"); };

    Label& no_drop = add_label("no_drop_label");
    no_drop.move(620, 10, 100, 40);
    no_drop.set_caption("Taken");
    no_drop.set_fore_color(white);
    no_drop.set_mouse_pointer(pointer_no_drop);

    Image& missing = add_image("missing_image");
    missing.move(10, 100, 80, 80);
    missing.set_picture("no_such_picture.bmp");
    missing.set_stretch(true);

    Image& picture = add_image("cyan_image");
    picture.move(100, 100, 40, 40);
    picture.set_picture(pictures_.cyan);
    picture.set_stretch(true);
    picture.set_mouse_pointer(pointer_custom);

    Image& hand = add_image("hand_icon_image");
    hand.move(150, 100, 32, 32);
    hand.set_picture(pictures_.hand);
    hand.hide();

    CommandButton& button = add_button("ok_command");
    button.move(10, 200, 90, 30);
    button.set_caption("OK");
    button.on_click = [this] { events.push_back("click ok_command"); };

    TextBox& text = add_text_box("name_text");
    text.move(110, 200, 150, 24);
    // The box is captured by reference, so each change records the text the box holds at that
    // moment.
    text.on_change = [this, &text] { events.push_back("change " + text.text()); };
    text.on_key_press = [this](int key) { events.push_back("text key " + std::to_string(key)); };

    ListBox& list = add_list_box("names_list");
    list.move(270, 200, 150, 80);
    for (const char* name : {"Ada", "Grace", "Edwin"})
        list.add_item(name);
    list.on_click = [this, &list] { events.push_back("list click " + list.text()); };
    list.on_dblclick = [this, &list] { events.push_back("list dblclick " + list.text()); };

    RichTextBox& rich = add_rich_text_box("essay_rich");
    rich.move(430, 200, 200, 100);
    rich.set_text("First paragraph.\r\nSecond paragraph with a bold word.\r\nThird.");

    MenuItem& file = add_menu("file_menu", -1, "&File");
    MenuItem& exit = add_menu("exit_menu", -1, "E&xit", &file);
    exit.on_click = [this] { events.push_back("menu exit"); };
    MenuItem& sound = add_menu("sound_menu", -1, "&Sound");
    // Both options share one name and are told apart by index 0 and 1, while the other menus pass
    // -1.
    MenuItem& on = add_menu("sound_option", 0, "On", &sound);
    MenuItem& off = add_menu("sound_option", 1, "Off", &sound);
    // A title with no menu of its own, as the game's Exit.
    add_menu("quit_menu", -1, "&Quit").on_click = [this] { events.push_back("menu quit"); };
    on.set_checked(true);
    // Each option checks itself and unchecks the other, and On starts checked, so exactly one
    // stays checked.
    on.on_click = [&on, &off] {
        on.set_checked(true);
        off.set_checked(false);
    };
    off.on_click = [&on, &off] {
        on.set_checked(false);
        off.set_checked(true);
    };

    // Timers run in the host's tests; here it only has to be there.
    Timer& timer = add_timer("tick_timer", 20);
    // Disabled, so no "tick" entry can appear among the recorded events.
    timer.set_enabled(false);
    timer.on_tick = [this] { events.push_back("tick"); };
}

// The host is attached before the form is shown, and only a window made with events is given the
// sink.
RenderedForm::RenderedForm(bool with_events) {
    host.attach(desktop);
    form.show();
    window = std::make_unique<FormWindow>(form, cache, with_events ? &sink : nullptr);
    // Set only once the window exists, so that each dispatch can bring this window up to date.
    sink.window = window.get();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    // Synced before show, so the first paint already holds the form's controls.
    window->sync();
    window->show();
}

QImage RenderedForm::client() {
    // Pending changes to the form are applied first, so the grab shows the form as it is now.
    window->sync();
    QImage image = window->canvas().grab().toImage();
    // One image pixel per logical pixel, whatever the screen's scale.
    return image.scaled(window->canvas().size());
}

// Every call grabs and scales the whole client area; to read many pixels, take one client() image
// and read from that.
QColor RenderedForm::pixel(int x, int y) {
    return client().pixelColor(x, y);
}

} // namespace cosmo::test
