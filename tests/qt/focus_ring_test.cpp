#include "focus_board.h"

#include "platform/qt/canvas.h"
#include "platform/qt/focus_ring.h"
#include "platform/qt/offscreen_shot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

const QColor ring_yellow(255, 221, 0);

// Every pixel that differs between two pictures of the window.
std::vector<QPoint> changed_pixels(const QImage& before, const QImage& after) {
    std::vector<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

TEST(FocusRing, GoesRoundTheFocusedCardOutsideItsFrameAndHidesNothing) {
    RenderedBoard r;
    r.focus(nullptr);
    const QImage plain = r.client();
    r.focus(&r.form.card(0));
    const QImage ringed = r.client();

    const QRect frame = CardBoardForm::frame_rect(0);
    // Thick: yellow three pixels deep on every side, between black edges.
    struct Probe {
        QPoint at;
        QColor colour;
    };
    const Probe probes[] = {
        {{frame.left() - 5, frame.center().y()}, ring_yellow},
        {{frame.left() - 4, frame.center().y()}, ring_yellow},
        {{frame.left() - 7, frame.center().y()}, Qt::black},
        {{frame.left() - 3, frame.center().y()}, Qt::black},
        {{frame.right() + 5, frame.center().y()}, ring_yellow},
        {{frame.center().x(), frame.top() - 5}, ring_yellow},
        {{frame.center().x(), frame.bottom() + 5}, ring_yellow},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(ringed.pixelColor(p.at).name(), p.colour.name()) << p.at.x() << "," << p.at.y();

    // Nothing changed but the band round the frame, and the band touches no
    // control the game drew.
    const QRect band_outer = frame.adjusted(-7, -7, 7, 7);
    const QRect band_inner = frame.adjusted(-2, -2, 2, 2);
    auto changed = changed_pixels(plain, ringed);
    EXPECT_GT(changed.size(), 4u * 3u * 140u);
    for (const QPoint& p : changed) {
        ASSERT_TRUE(band_outer.contains(p) && !band_inner.contains(p)) << p.x() << "," << p.y();
        for (const auto& c : r.form.controls()) {
            if (!c->visible() || c->kind() == ControlKind::timer) continue;
            ASSERT_FALSE(QRect(c->left(), c->top(), c->width(), c->height()).contains(p))
                << c->name() << " at " << p.x() << "," << p.y();
        }
    }
}

// The ring stands out at least 3:1 from the panel it lies on, light or dark:
// yellow on the sky and on dark panels, deep blue on the yellow study and
// review panels and on white.
TEST(FocusRing, StandsOutFromLightAndDarkPanels) {
    struct Case {
        const char* what;
        int panel; // -1: no panel, the window's own colour
    };
    const Case cases[] = {
        {"the window's dark blue", -1},
        {"a yellow panel", rgb(255, 255, 0)},
        {"a pale yellow panel", rgb(255, 255, 192)},
        {"a white panel", white},
        {"a mid-grey panel", rgb(128, 128, 128)},
        {"a black panel", rgb(0, 0, 0)},
        {"a light blue panel", rgb(128, 192, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderedBoard r;
        if (c.panel >= 0) {
            Shape& panel = r.form.add_shape("panel");
            panel.move(0, 0, 600, 300);
            panel.set_back_style(BackStyle::opaque);
            panel.set_back_color(c.panel);
            panel.send_to_back();
        }
        r.focus(&r.form.card(0));
        const QImage ringed = r.client();
        const QRect frame = CardBoardForm::frame_rect(0);
        const QColor band = ringed.pixelColor(frame.left() - 5, frame.center().y());
        const QColor around = ringed.pixelColor(frame.left() - 20, frame.center().y());
        EXPECT_GE(contrast_ratio(band, around), 3.0)
            << "band " << band.name().toStdString() << " on " << around.name().toStdString();
    }
}

TEST(FocusRing, MovesWithTheFocusAndLeavesNoTrace) {
    RenderedBoard r;
    r.focus(nullptr);
    const QImage plain = r.client();
    r.focus(&r.form.card(0));
    r.client();
    r.focus(&r.form.card(1));
    const QImage moved = r.client();
    const QRect first = CardBoardForm::frame_rect(0).adjusted(-8, -8, 8, 8);
    for (const QPoint& p : changed_pixels(plain, moved))
        EXPECT_FALSE(first.contains(p)) << "a trace at " << p.x() << "," << p.y();
    const QRect second = CardBoardForm::frame_rect(1);
    EXPECT_EQ(moved.pixelColor(second.left() - 5, second.center().y()).name(), ring_yellow.name());
}

TEST(FocusRing, GoesRoundAFocusedButton) {
    RenderedBoard r;
    r.focus(&r.form.button());
    const QImage image = r.client();
    EXPECT_EQ(image.pixelColor(300 - 5, 245).name(), ring_yellow.name());
    EXPECT_EQ(image.pixelColor(350, 230 + 30 + 4).name(), ring_yellow.name());
}

// The yellow pixels of the board's screenshot at a scale.
int yellow_in_shot(const Form& form, double scale) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("shot.png").toStdString();
    std::string error;
    EXPECT_TRUE(save_form_png(form, file, error, scale)) << error;
    QImage shot(QString::fromStdString(file));
    int yellow = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == ring_yellow) ++yellow;
    return yellow;
}

TEST(FocusRing, ScreenshotsShowItAtScaleOneAndTwo) {
    RenderedBoard r;
    r.focus(&r.form.card(1));
    // Thick on all four sides at scale 1; at scale 2 twice as thick and long.
    const int at_one = yellow_in_shot(r.form, 1.0);
    EXPECT_GT(at_one, 4 * 3 * 140);
    const int at_two = yellow_in_shot(r.form, 2.0);
    EXPECT_GT(at_two, 3 * at_one);
}

// Keys pressed in the real window go through the game's focus order.
TEST(FocusKeysInTheWindow, TabArrowsAndEnterWorkOnTheCanvasAndOnAButton) {
    RenderedBoard r;
    EXPECT_EQ(r.form.focused(), &r.form.button()) << "the first windowed control";
    auto press = [&r](QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &down);
    };
    QWidget* button_view = r.window->view_of(r.form.button());
    ASSERT_NE(button_view, nullptr);
    press(button_view, Qt::Key_Tab);
    EXPECT_EQ(r.form.focused(), &r.form.card(0)) << "Tab on the button goes on to the board";
    press(r.window.get(), Qt::Key_Right);
    EXPECT_EQ(r.form.focused(), &r.form.card(1));
    press(r.window.get(), Qt::Key_Return);
    press(r.window.get(), Qt::Key_Space);
    press(r.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(r.form.focused(), &r.form.card(0));
    press(r.window.get(), Qt::Key_Escape);
    press(r.window.get(), Qt::Key_Tab);
    press(r.window.get(), Qt::Key_Tab);
    EXPECT_EQ(r.form.focused(), &r.form.button());
    press(button_view, Qt::Key_Return);
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"card 1", "card 1", "key 27", "continue"}));
}

// A title with no menu of its own, highlighted from the keyboard, takes the
// keys: the arrows move along the bar, Enter chooses it, and no key reaches
// the control below (Space once restarted a test from under the Exit title).
TEST(FocusKeysInTheWindow, ATitleWithoutAMenuTakesTheKeysWhileHighlighted) {
    RenderedForm r {true};
    QMenuBar* bar = r.window->menu_bar();
    ASSERT_NE(bar, nullptr);
    QAction* quit = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == "&Quit") quit = a;
    ASSERT_NE(quit, nullptr);
    auto key = [&r](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : r.window.get(), &press);
    };
    bar->setActiveAction(quit);
    key(Qt::Key_Space);
    EXPECT_EQ(r.form.events, std::vector<std::string> {"menu quit"});
    EXPECT_EQ(bar->activeAction(), nullptr);

    r.form.events.clear();
    bar->setActiveAction(quit);
    key(Qt::Key_Left);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "&Sound");
    bar->setActiveAction(nullptr);
    bar->setActiveAction(quit);
    key(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_TRUE(r.form.events.empty());
}

TEST(FocusKeysInTheWindow, F10OpensTheFirstMenu) {
    RenderedForm r {true};
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(r.window.get(), &f10);
    ASSERT_NE(r.window->menu_bar(), nullptr);
    ASSERT_NE(r.window->menu_bar()->activeAction(), nullptr);
    EXPECT_EQ(r.window->menu_bar()->activeAction()->text(), "&File");
    EXPECT_TRUE(r.form.events.empty());
    r.window->menu_bar()->setActiveAction(nullptr);
}

} // namespace
} // namespace cosmo::test
