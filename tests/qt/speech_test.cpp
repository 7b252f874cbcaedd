// Reading aloud on the real host: whatever the machine has (an engine and a
// sound output, or neither), asking never shows a box or waits, and a speaker
// button tells the player on its tool tip why it cannot read.
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/speaker_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

class EssayForm : public Form {
  public:
    explicit EssayForm(Desktop& d) : Form(d, "essay_form") {}
    SpeakerButton speaker;

  protected:
    void build() override {
        speaker.build(*this, "speaker_command", 10, 10);
        speaker.set_text("Mars is the fourth planet from the Sun.");
    }
    void on_load() override { speaker.show(true); }
};

struct SpeechFixture {
    QtHost host;
    Desktop desktop {host};
    EssayForm form {desktop};
    SpeechFixture() { host.attach(desktop); }
};

TEST(QtSpeech, StatusIsAnsweredAtOnceWithAReasonWhenUnavailable) {
    SpeechFixture f;
    QElapsedTimer clock;
    clock.start();
    const SpeechStatus status = f.host.speech_status();
    EXPECT_LT(clock.elapsed(), 5000) << "asking about speech must not wait on the engine";
    EXPECT_EQ(status.available, status.reason.empty()) << status.reason;
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                QApplication::activeModalWidget() == nullptr)
        << "no box is shown about speech";
}

TEST(QtSpeech, SpeakerButtonFollowsTheMachine) {
    SpeechFixture f;
    f.host.dispatch([&f] { f.form.show(); });
    const SpeechStatus status = f.host.speech_status();
    auto* view =
        qobject_cast<QPushButton*>(f.host.window_of(f.form)->view_of(*f.form.speaker.button()));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->isEnabled(), status.available);
    EXPECT_EQ(view->toolTip().toStdString(), status.reason);

    // Pressing and pressing again returns at once whatever the engine does.
    QElapsedTimer clock;
    clock.start();
    f.host.dispatch([&f] { f.form.speaker.button()->click(); });
    f.host.dispatch([&f] { f.form.speaker.button()->click(); });
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(f.form.speaker.speaking());
    // A machine that turned out to have no voice says so on the button.
    EXPECT_EQ(view->text().toStdString(), f.host.speech_status().available
                                              ? SpeakerButton::read_caption
                                              : SpeakerButton::unavailable_caption);
}

TEST(QtSpeech, SwitchedOffButtonSaysHowToSwitchItOn) {
    SpeechFixture f;
    f.host.dispatch([&f] {
        f.form.show();
        f.form.speaker.refresh(false);
    });
    auto* view =
        qobject_cast<QPushButton*>(f.host.window_of(f.form)->view_of(*f.form.speaker.button()));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_EQ(view->toolTip().toStdString(), SpeakerButton::switched_off_reason);
}

} // namespace
} // namespace cosmo::test
