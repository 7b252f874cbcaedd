#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// A window whose timer counts its ticks; it can ask a question or close
// itself from a tick.
class TickingForm : public Form {
  public:
    explicit TickingForm(Desktop& d) : Form(d, "ticking_form") {}
    int ticks = 0;
    int answer = 0;
    bool ask_on_first_tick = false;
    bool close_on_tick = false;
    Timer* timer = nullptr;
    Label* label = nullptr;

  protected:
    void build() override {
        label = &add_label("count_label");
        timer = &add_timer("Timer1", 10);
        timer->on_tick = [this] {
            ++ticks;
            label->set_caption(std::to_string(ticks));
            if (ask_on_first_tick && ticks == 1)
                answer = desktop().message_box(
                    {"Go on?", "Question", MessageButtons::yes_no, MessageIcon::question, 2});
            if (close_on_tick) unload();
        };
    }
};

struct HostFixture {
    QtHost host;
    Desktop desktop {host};
    TickingForm form {desktop};
    HostFixture() { host.attach(desktop); }
    void show() {
        host.dispatch([this] { form.show(); });
    }
};

TEST(QtHost, EveryLoadedFormHasAWindowThatFollowsIt) {
    HostFixture f;
    f.show();
    FormWindow* window = f.host.window_of(f.form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    f.host.dispatch([&f] { f.form.hide(); });
    EXPECT_FALSE(window->isVisible());
    f.host.dispatch([&f] { f.form.unload(); });
    EXPECT_EQ(f.host.window_of(f.form), nullptr);
    EXPECT_TRUE(f.host.ended()) << "closing the last window ends the program";
}

TEST(QtHost, FormReloadedWithinOneEventKeepsItsWindow) {
    HostFixture f;
    f.show();
    FormWindow* window = f.host.window_of(f.form);
    f.host.dispatch([&f] {
        f.form.unload();
        f.form.show();
        f.form.label->set_caption("round 2");
    });
    EXPECT_EQ(f.host.window_of(f.form), window) << "the same window shows the new round";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->detached());
    f.host.pause(0.05);
    EXPECT_GE(f.form.ticks, 1) << "the new round's timer runs in the kept window";
}

TEST(QtHost, TimersTickWhilePausing) {
    HostFixture f;
    f.show();
    f.host.pause(0.3);
    EXPECT_GE(f.form.ticks, 5);
    int before = f.form.ticks;
    f.host.dispatch([&f] { f.form.timer->set_enabled(false); });
    f.host.pause(0.1);
    EXPECT_EQ(f.form.ticks, before);
}

TEST(QtHost, TimersHoldStillWhileAMessageBoxWaits) {
    HostFixture f;
    f.form.ask_on_first_tick = true;
    int ticks_while_asking = -1;
    // Answer the box after a while, noting how far the timer got meanwhile.
    QTimer answerer;
    answerer.setInterval(150);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ticks_while_asking = f.form.ticks;
        box->button(QMessageBox::Yes)->click();
        answerer.stop();
    });
    answerer.start();
    f.show();
    f.host.pause(0.4);
    EXPECT_EQ(ticks_while_asking, 1);
    EXPECT_EQ(f.form.answer, answer_yes);
    EXPECT_GT(f.form.ticks, 1) << "ticks go on after the answer";
}

TEST(QtHost, WindowClosedByItsOwnTickGoesQuietly) {
    HostFixture f;
    f.form.close_on_tick = true;
    f.show();
    QPointer<FormWindow> window = f.host.window_of(f.form);
    QElapsedTimer waited;
    waited.start();
    while (window && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(window.isNull()) << "the window is deleted once its event is over";
    EXPECT_EQ(f.form.ticks, 1);
    EXPECT_FALSE(f.form.loaded());
}

TEST(QtHost, ServicesAnswerFromTheMachine) {
    QtHost host;
    // The offscreen screen holds the virtual 800 x 600 screen, which the
    // game's rules see; at the original size they see the real screen.
    ASSERT_TRUE(host.stage().virtual_screen);
    EXPECT_EQ(host.screen_width_twips(), 12000);
    EXPECT_EQ(host.screen_height_twips(), 9000);
    host.start_at_original_size(true);
    QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(host.screen_width_twips(), screen.width() * 15);
    EXPECT_EQ(host.screen_height_twips(), screen.height() * 15);
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}$")
                    .match(QString::fromStdString(host.today()))
                    .hasMatch());
    double now = host.seconds_since_midnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
    host.play_sound("no_such_cue.wav"); // silent, and back at once
    // A real cue loads the audio module and returns at once, with or without
    // a sound device on the machine.
    host.play_sound(COSMOLARK_CONTENT_DIR "/DRUMROLL.wav");
    host.play_sound(COSMOLARK_CONTENT_DIR "/good.wav");
    host.beep();
}

} // namespace
} // namespace cosmo::test
