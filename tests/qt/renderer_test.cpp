/*
 * Tests for the Qt window that draws a game form. They check that graphical controls paint their
 * colours at known pixels, and that pointers and clicks go to the topmost visible control.
 * Windowed controls must be real widgets that report to the game and follow the game's changes.
 * Each test builds a RenderedForm from the sample form and may change the game's controls, then
 * calls sync so the window takes up those changes. It then reads pixels, widgets, the menu bar or
 * the strings the form records in events. The last tests cover the client size taken from twips,
 * PNG shots and how the picture cache finds files.
 */
#include "sample_form.h"

#include "platform/qt/canvas.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/offscreen_shot.h"
#include "platform/qt/rich_text_view.h"
#include "platform/qt/windowed_views.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// The sample window's back colour: points where nothing is drawn, or where a control is
// transparent or hidden, must read this colour.
const QColor background(0, 0, 64);

// Colours are compared by name(), the #rrggbb form, so alpha is ignored and a failure prints
// readable hex.
TEST(Renderer, PaintsEachGraphicalControlWithItsColours) {
    RenderedForm r;
    struct Case {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // The frame cases pin the border width: x 10 to 12 are border with a 3-pixel frame, and x 13
    // is the first pixel of the shape's back.
    const Case cases[] = {
        {"shape border, left edge", {10, 40}, Qt::red},
        {"shape border, inner pixel of a 3-pixel frame", {12, 40}, Qt::red},
        {"shape back inside the frame", {13, 40}, Qt::green},
        {"shape border, bottom edge", {60, 69}, Qt::red},
        {"oval border at its left end", {121, 40}, Qt::blue},
        {"transparent oval shows the window", {160, 40}, background},
        {"line", {100, 80}, Qt::yellow},
        {"opaque label back", {335, 45}, Qt::yellow},
        {"label behind, outside the overlap", {365, 15}, Qt::red},
        {"label in front wins the overlap", {420, 30}, Qt::blue},
        {"hidden label is not drawn", {560, 30}, background},
        {"transparent label shows the window", {715, 45}, background},
        {"stretched picture", {135, 135}, Qt::cyan},
        {"missing background picture leaves the back colour", {790, 400}, background},
    };
    // The client area is grabbed once and every case reads the same image.
    QImage image = r.client();
    for (const Case& c : cases)
        EXPECT_EQ(image.pixelColor(c.at).name(), c.colour.name()) << c.what;
}

TEST(Renderer, MissingPictureDrawsANeutralPlaceholder) {
    RenderedForm r;
    // Equal red, green and blue make the placeholder a grey, and it must differ from the window
    // colour so it is seen to be drawn.
    QColor inside = r.pixel(20, 110);
    EXPECT_EQ(inside.red(), inside.green());
    EXPECT_EQ(inside.green(), inside.blue());
    EXPECT_NE(inside.name(), background.name());
}

// Each check follows one change to a game control, so the rendering must follow each kind of
// change on its own. With the border set to none, the pixel at 10,40 shows the shape's green back,
// so the border is drawn over the back rather than outside it.
TEST(Renderer, FollowsZOrderAndVisibilityChanges) {
    RenderedForm r;
    r.form.label("back_label").bring_to_front();
    EXPECT_EQ(r.pixel(420, 30).name(), QColor(Qt::red).name());
    r.form.label("hidden_label").show();
    EXPECT_EQ(r.pixel(560, 30).name(), QColor(255, 0, 255).name());
    r.form.shape("frame_shape").set_border_color(rgb(0, 255, 255));
    EXPECT_EQ(r.pixel(10, 40).name(), QColor(Qt::cyan).name());
    r.form.shape("frame_shape").set_border_style(BorderStyle::none);
    EXPECT_EQ(r.pixel(10, 40).name(), QColor(Qt::green).name());
}

TEST(Renderer, LabelTextUsesItsForeColour) {
    RenderedForm r;
    QImage image = r.client();
    // Counts near-black pixels in the label's area; more than 20 such pixels means the caption is
    // drawn in the black fore colour and not in the yellow of the back.
    int dark = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 220; x < 340; ++x)
            if (image.pixelColor(x, y).lightness() < 60) ++dark;
    EXPECT_GT(dark, 20) << "black text on the yellow label";
}

TEST(Renderer, MousePointerFollowsTheTopmostVisibleControl) {
    RenderedForm r;
    Canvas& canvas = r.window->canvas();
    struct Case {
        const char* what;
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"window", {790, 400}, Qt::ArrowCursor},
        {"no-drop label", {650, 20}, Qt::ForbiddenCursor},
        {"hand pointer from hand_icon_image", {420, 30}, Qt::BitmapCursor},
        {"hand pointer on a picture", {120, 120}, Qt::BitmapCursor},
        {"label behind the hand label, outside it", {365, 15}, Qt::ArrowCursor},
        {"a hidden no-drop label gives no pointer", {560, 30}, Qt::ArrowCursor},
    };
    // pointer_at is asked directly, so no mouse has to move; BitmapCursor marks a pointer made
    // from a picture.
    for (const Case& c : cases)
        EXPECT_EQ(canvas.pointer_at(c.at).shape(), c.shape) << c.what;
}

TEST(Renderer, HandPointerHasItsHotSpotAtTheFingerTip) {
    RenderedForm r;
    QCursor hand = r.window->canvas().pointer_at({420, 30});
    // The hand's hot spot is at 8,2 in the pointer picture, so the click point is not at its
    // top-left corner.
    EXPECT_EQ(hand.hotSpot(), QPoint(8, 2));
    // The surround is transparent.
    EXPECT_EQ(qAlpha(hand.pixmap().toImage().pixel(30, 30)), 0);
}

TEST(Renderer, HandPointerWithoutAPictureIsTheSystemHand) {
    RenderedForm r;
    // Pointing the hand picture at a file that does not exist, then syncing, makes the pointer
    // fall back to Qt's own pointing hand.
    static_cast<Image&>(r.form.control("hand_icon_image")).set_picture("no_such_hand.bmp");
    r.sync();
    EXPECT_EQ(r.window->canvas().pointer_at({420, 30}).shape(), Qt::PointingHandCursor);
}

// Builds a left-button mouse event at a widget point, with the matching screen point. A release
// carries no held buttons, and a press or double click carries the left button. sendEvent delivers
// it at once, so the form's events are recorded before the next line runs.
void mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void click(QWidget& widget, QPoint at) {
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
}

// A click counts only when press and release fall on the same control. The press at 230,20
// released at 790,400 adds nothing, and neither do the hidden label or the shape.
TEST(Renderer, ClicksGoToTheTopmostVisibleControl) {
    RenderedForm r {true};
    Canvas& canvas = r.window->canvas();
    click(canvas, {420, 30}); // overlap: the front label
    click(canvas, {365, 15}); // only the back label
    click(canvas, {560, 30}); // the hidden label: nothing
    click(canvas, {20, 40});  // a shape takes no clicks
    mouse(canvas, QEvent::MouseButtonPress, {230, 20});
    mouse(canvas, QEvent::MouseButtonRelease, {790, 400}); // released elsewhere: no click
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"click front_label", "click back_label"}));
}

// This is the order Qt gives a double click: press, release, double click, release. The second
// release must not add a second click.
TEST(Renderer, DoubleClickIsOneClickThenADoubleClick) {
    RenderedForm r {true};
    Canvas& canvas = r.window->canvas();
    click(canvas, {420, 30});
    mouse(canvas, QEvent::MouseButtonDblClick, {420, 30});
    mouse(canvas, QEvent::MouseButtonRelease, {420, 30});
    EXPECT_EQ(r.form.events,
              (std::vector<std::string> {"click front_label", "dblclick front_label"}));
}

TEST(Renderer, WindowedControlsAreRealWidgetsThatReportToTheGame) {
    RenderedForm r {true};
    // qobject_cast gives null for a missing widget and for one of the wrong kind, so the ASSERT
    // below covers both.
    auto* button = qobject_cast<QPushButton*>(r.window->view_of(r.form.control("ok_command")));
    auto* text = qobject_cast<QLineEdit*>(r.window->view_of(r.form.control("name_text")));
    auto* list = qobject_cast<QListWidget*>(r.window->view_of(r.form.control("names_list")));
    ASSERT_TRUE(button && text && list);
    EXPECT_EQ(button->text(), "OK");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(button->geometry(), QRect(10, 200, 90, 30));

    // Expected events: the button's click; key 97 for a and then change a once the box holds it;
    // key 13 for Return with no change; then the list's click and double click naming the row's
    // item.
    button->click();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(text, &a);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(text, &enter);
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(r.form.events, (std::vector<std::string> {
                                 "click ok_command", "text key 97", "change a", "text key 13",
                                 "list click Grace", "list dblclick Grace"}));
    // Choosing row 1 in the widget is written back to the game's list index.
    EXPECT_EQ(static_cast<ListBox&>(r.form.control("names_list")).list_index(), 1);
}

TEST(Renderer, WidgetsFollowTheirControls) {
    RenderedForm r {true};
    auto& box = static_cast<TextBox&>(r.form.control("name_text"));
    auto& list = static_cast<ListBox&>(r.form.control("names_list"));
    auto& button = static_cast<CommandButton&>(r.form.control("ok_command"));
    // All game-side changes are made first, and one sync then carries them all to the widgets.
    box.set_text("Edwin");
    list.set_list_index(2);
    button.set_enabled(false);
    button.set_caption("Wait");
    r.form.control("essay_rich").hide();
    r.sync();
    auto* text = qobject_cast<QLineEdit*>(r.window->view_of(box));
    auto* view = qobject_cast<QListWidget*>(r.window->view_of(list));
    auto* push = qobject_cast<QPushButton*>(r.window->view_of(button));
    EXPECT_EQ(text->text(), "Edwin");
    EXPECT_EQ(view->currentRow(), 2);
    EXPECT_FALSE(push->isEnabled());
    EXPECT_EQ(push->text(), "Wait");
    EXPECT_FALSE(r.window->view_of(r.form.control("essay_rich"))->isVisible());
    // Only the game's own text change reports itself: the widgets add nothing.
    EXPECT_EQ(r.form.events, std::vector<std::string> {"change Edwin"});
}

// The button face is checked loosely, mostly red, because the widget style may shade it. The text
// box and the rich text box must show their exact colours.
TEST(Renderer, WindowedControlsShowTheirColours) {
    RenderedForm r;
    auto& button = static_cast<CommandButton&>(r.form.control("ok_command"));
    button.set_back_color(red);
    auto& text = static_cast<TextBox&>(r.form.control("name_text"));
    text.set_back_color(yellow);
    auto& essay = static_cast<RichTextBox&>(r.form.control("essay_rich"));
    essay.set_back_color(green);
    QImage image = r.client();
    QColor face = image.pixelColor(20, 225); // inside the button, below its caption
    EXPECT_GT(face.red(), 150);
    EXPECT_LT(face.green(), 100);
    EXPECT_EQ(image.pixelColor(250, 212).name(), QColor(Qt::yellow).name());
    EXPECT_EQ(image.pixelColor(620, 290).name(), QColor(Qt::green).name());
}

TEST(Renderer, KeysOnTheWindowGoToTheForm) {
    RenderedForm r {true};
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(r.window.get(), &x);
    // A lone Shift press carries no text and yields no form key; only x, code 120, is reported.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, "");
    QApplication::sendEvent(r.window.get(), &shift);
    EXPECT_EQ(r.form.events, std::vector<std::string> {"form key 120"});
}

TEST(Renderer, CloseBoxAsksTheForm) {
    RenderedForm r {true};
    // Each close asks the form and records query close box; with allow_close false the form stays
    // loaded.
    r.form.allow_close = false;
    r.window->close();
    EXPECT_TRUE(r.form.loaded());
    r.form.allow_close = true;
    r.window->close();
    EXPECT_FALSE(r.form.loaded());
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"query close box", "query close box"}));
}

// Looks through the top-level actions and one level of their menus, and returns the first action
// whose text matches, ampersand included, or null.
QAction* find_action(QMenuBar& bar, const QString& text) {
    for (QAction* top : bar.actions()) {
        if (top->text() == text) return top;
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (a->text() == text) return a;
    }
    return nullptr;
}

TEST(Renderer, MenuBarFollowsTheMenuItems) {
    RenderedForm r {true};
    QMenuBar* bar = r.window->menu_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    EXPECT_EQ(bar->actions()[2]->text(), "&Quit");
    // A title with no entries becomes a plain action, so menu() is null.
    EXPECT_EQ(bar->actions()[2]->menu(), nullptr) << "a title with no entries is an entry itself";
    QAction* on = find_action(*bar, "On");
    QAction* off = find_action(*bar, "Off");
    ASSERT_TRUE(on && off);
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    // Triggering Off clears On, so the window keeps the two marks exclusive.
    off->trigger();
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(off->isChecked());
    find_action(*bar, "E&xit")->trigger();
    EXPECT_EQ(r.form.events, std::vector<std::string> {"menu exit"});
    EXPECT_FALSE(find_action(*bar, "E&xit")->isChecked()) << "a click leaves the mark to the game";

    // A hidden item and a new caption reach the bar only after sync.
    r.form.control("exit_menu").hide();
    static_cast<MenuItem&>(r.form.control("file_menu")).set_caption("&Game");
    r.sync();
    EXPECT_FALSE(find_action(*bar, "E&xit")->isVisible());
    EXPECT_EQ(bar->actions()[0]->text(), "&Game");
}

TEST(Renderer, WindowKeepsTheClassicClientAreaOfItsTwipSize) {
    RenderedForm r;
    // 780 by 515 are the twip width 11700 and height 7725 divided by 15. The client area must be
    // that size less 6 across and less 25 and 19 down. The canvas sits right under the menu bar.
    r.form.move(1500, 750);
    r.form.set_width(11700);
    r.form.set_height(7725);
    r.sync();
    QSize client = client_size(r.form, true);
    EXPECT_EQ(client, QSize(780 - 6, 515 - 25 - 19));
    EXPECT_EQ(r.window->canvas().size(), client);
    EXPECT_EQ(r.window->canvas().y(), r.window->menu_bar()->height());
    EXPECT_EQ(r.window->windowTitle(), "Sample");
}

// The main menu window lays its controls out in twips.
class TwipsForm : public Form {
  public:
    explicit TwipsForm(Desktop& d) : Form(d, "twips_form") {}

  protected:
    // Twips are switched on before the label is added, so its move takes twips: 1500, 300, 1800,
    // 600 become 100, 20, 120, 40 pixels.
    void build() override {
        set_controls_in_twips(true);
        Label& label = add_label("twips_label");
        label.move(1500, 300, 1800, 600);
        label.set_back_style(BackStyle::opaque);
        label.set_back_color(red);
    }
};

TEST(Renderer, ControlsOfATwipsWindowArePlacedInPixels) {
    HeadlessHost host;
    Desktop desktop {host};
    TwipsForm form {desktop};
    form.show();
    // control_rect already gives pixels before any window exists.
    EXPECT_EQ(control_rect(*form.find("twips_label")), QRect(100, 20, 120, 40));
    PictureCache cache;
    FormWindow window(form, cache, nullptr);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.sync();
    window.show();
    // The grab is scaled back to the canvas size so a device pixel ratio above 1 does not shift
    // the sampled points. 101,21 lies inside the label, and 99,21 just left of it shows the
    // window's grey.
    QImage image = window.canvas().grab().toImage().scaled(window.canvas().size());
    EXPECT_EQ(image.pixelColor(101, 21).name(), QColor(Qt::red).name());
    EXPECT_EQ(image.pixelColor(99, 21).name(), QColor(240, 240, 240).name());
}

TEST(OffscreenShot, WritesTheWholeWindowAsPng) {
    RenderedForm r;
    QString file = r.pictures.dir.filePath("shot.png");
    std::string error;
    ASSERT_TRUE(save_form_png(r.form, file.toStdString(), error)) << error;
    QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    // The shot covers the whole window at device pixels, so it is wider than the logical width by
    // the pixel ratio and taller than the client area.
    EXPECT_EQ(shot.width(), qRound(r.window->width() * r.window->devicePixelRatioF()));
    EXPECT_GT(shot.height(), client_size(r.form, true).height());
    // Setting COSMOLARK_KEEP_SHOT keeps a copy of the shot at the path it names.
    if (const char* keep = std::getenv("COSMOLARK_KEEP_SHOT")) shot.save(QString::fromUtf8(keep));
}

TEST(OffscreenShot, RefusesAnUnloadedFormAndAnUnwritableFile) {
    RenderedForm r;
    std::string error;
    // A folder that does not exist fails with an error that contains cannot write.
    EXPECT_FALSE(save_form_png(r.form, "/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // The window is destroyed before the form unloads; after that even a plain file name is
    // refused.
    r.window.reset();
    r.form.force_unload();
    EXPECT_FALSE(save_form_png(r.form, "shot.png", error));
}

} // namespace
} // namespace cosmo::test

namespace cosmo::test {
namespace {

TEST(PictureCache, FindsPicturesByNameWhateverTheirCaseOrTrueFormat) {
    QTemporaryDir dir;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Files covering the lookup cases: a true BMP, a BMP with an upper-case name looked up in
    // lower case, PNG data under a .bmp name, and bytes that are no picture.
    red.save(dir.filePath("real.bmp"), "BMP");
    red.save(dir.filePath("Upper.BMP"), "BMP");
    red.save(dir.filePath("png_inside.bmp"), "PNG");
    QFile broken(dir.filePath("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();

    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"real.bmp", true},    {"upper.bmp", true},    {"png_inside.bmp", true},
        {"broken.bmp", false}, {"missing.bmp", false}, {"", false},
    };
    PictureCache cache;
    for (const Case& c : cases) {
        // An empty name is passed as an empty string and not as dir.filePath, which would name the
        // folder itself.
        std::string file = c.name[0] ? dir.filePath(c.name).toStdString() : std::string {};
        // find gives null for a file it cannot find or read; otherwise the 8 by 8 picture must
        // read red inside.
        const QPixmap* picture = cache.find(file);
        EXPECT_EQ(picture != nullptr, c.found) << c.name;
        if (picture) {
            EXPECT_EQ(picture->toImage().pixelColor(3, 3).name(), QColor(Qt::red).name());
        }
    }
}

} // namespace
} // namespace cosmo::test
