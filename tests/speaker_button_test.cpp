// The speaker button and the desktop's speech on the headless host.
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/speaker_button.h"

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// Two speaker buttons on one form, each with its own text, so the tests can show a press on one
// button cutting off the other; both sit at the same x and 30 apart in y.
class TwoEssaysForm : public Form {
  public:
    explicit TwoEssaysForm(Desktop& d) : Form(d, "two_essays") {}
    SpeakerButton first;
    SpeakerButton second;
    // This is read only when the form loads, so changing it afterwards leaves the buttons alone;
    // the tests switch speech with refresh instead.
    bool speech_on = true;

  protected:
    void build() override {
        first.build(*this, "first_speaker", 10, 10);
        second.build(*this, "second_speaker", 10, 40);
        first.set_text("Mercury is the closest planet to the Sun.");
        second.set_text("Venus is the hottest planet.");
    }
    // Both buttons are shown with the same speech switch, so they start out enabled or disabled
    // together.
    void on_load() override {
        first.show(speech_on);
        second.show(speech_on);
    }
};

// Keeps the run going when the form above unloads.
class OtherForm : public Form {
  public:
    explicit OtherForm(Desktop& d) : Form(d, "other") {}

  protected:
    void build() override {}
};

// Builds a headless host whose speech status is the given machine, a desktop over it and both
// forms; the default {true, ""} is a machine that can speak and gives no reason.
struct SpeechFixture {
    // The members are built in declaration order, host, desktop, form, other, which the
    // initializer list follows: the desktop is built from the host and each form from the desktop.
    explicit SpeechFixture(SpeechStatus machine = {true, ""})
        : host {options(machine)}, desktop {host}, form {desktop}, other {desktop} {
        // The host is attached before any form work, so the forms are loaded and shown on a
        // desktop that already has its host.
        host.attach(desktop);
        Desktop::EventScope scope {desktop};
        // The other form is loaded before the form under test is shown, so a later unload of the
        // form under test still leaves a form loaded.
        other.load();
        form.show();
    }
    static HeadlessHost::Options options(SpeechStatus machine) {
        HeadlessHost::Options o;
        o.speech = machine;
        return o;
    }
    // Clicks inside an event scope, like the scopes the tests open around hide, refresh and
    // unload.
    void click(SpeakerButton& speaker) {
        Desktop::EventScope scope {desktop};
        speaker.button()->click();
    }
    HeadlessHost host;
    Desktop desktop;
    TwoEssaysForm form;
    OtherForm other;
};

// One button through a full cycle: idle caption, a press that reads its text once, a second press
// that stops and reads nothing more.
TEST(SpeakerButton, PressReadsPressAgainStops) {
    SpeechFixture f;
    CommandButton& button = *f.form.first.button();
    EXPECT_TRUE(button.visible());
    EXPECT_TRUE(button.enabled());
    EXPECT_EQ(button.tool_tip(), "");
    EXPECT_EQ(button.caption(), "Read aloud");

    f.click(f.form.first);
    // take_spoken hands over the texts read so far and empties the record, so the check after Stop
    // sees only texts read since this one.
    EXPECT_EQ(f.host.take_spoken(),
              std::vector<std::string> {"Mercury is the closest planet to the Sun."});
    EXPECT_TRUE(f.host.speaking());
    EXPECT_EQ(button.caption(), "Stop reading");

    f.click(f.form.first);
    EXPECT_FALSE(f.host.speaking());
    EXPECT_FALSE(f.desktop.speaking());
    EXPECT_EQ(button.caption(), "Read aloud");
    EXPECT_TRUE(f.host.take_spoken().empty()) << "stopping reads nothing";
}

// Only one reading plays at a time: pressing the second button reads its text and returns the
// first to its idle caption, giving two texts read.
TEST(SpeakerButton, AnotherButtonCutsOffTheFirst) {
    SpeechFixture f;
    f.click(f.form.first);
    f.click(f.form.second);
    EXPECT_EQ(f.host.take_spoken().size(), 2u);
    EXPECT_EQ(f.form.first.button()->caption(), "Read aloud");
    EXPECT_FALSE(f.form.first.speaking());
    EXPECT_EQ(f.form.second.button()->caption(), "Stop reading");
}

// finish_speech plays the host's end of the reading; the caption goes back to Read aloud and a
// later press starts a new reading.
TEST(SpeakerButton, TheEndOfTheTextResetsTheButton) {
    SpeechFixture f;
    f.click(f.form.first);
    f.host.finish_speech();
    EXPECT_EQ(f.form.first.button()->caption(), "Read aloud");
    EXPECT_FALSE(f.desktop.speaking());
    f.click(f.form.first);
    EXPECT_EQ(f.host.take_spoken().size(), 2u) << "a finished text can be read again";
}

// Three ways a reading stops without Stop: hiding its button, giving the reading button a new
// text, and unloading the form, which also leaves the desktop with no speech owner.
TEST(SpeakerButton, HidingANewTextOrLeavingTheWindowStopsIt) {
    SpeechFixture f;
    f.click(f.form.first);
    {
        Desktop::EventScope scope {f.desktop};
        f.form.first.hide();
    }
    EXPECT_FALSE(f.host.speaking());
    EXPECT_FALSE(f.form.first.button()->visible());

    f.click(f.form.second);
    f.form.second.set_text("Venus spins backwards.");
    EXPECT_FALSE(f.host.speaking()) << "a new text stops the old one";

    f.click(f.form.second);
    EXPECT_TRUE(f.host.speaking());
    {
        Desktop::EventScope scope {f.desktop};
        f.form.unload();
    }
    EXPECT_FALSE(f.host.speaking()) << "leaving the window silences it";
    EXPECT_EQ(f.desktop.speech_owner(), nullptr);
}

// A button that cannot read looks disabled and says why on its face, with
// the whole reason as its tool tip.
TEST(SpeakerButton, DisabledWithTheReasonWhenItCannotRead) {
    struct Case {
        SpeechStatus machine;
        bool speech_on;
        std::string tip;
        std::string caption;
    };
    // Speech switched off outweighs the machine: with both off, the tip and caption are the
    // switched-off ones, not the machine's "No sound output.".
    const Case cases[] = {
        {{false, "No sound output."}, true, "No sound output.", SpeakerButton::unavailable_caption},
        {{true, ""}, false, SpeakerButton::switched_off_reason, SpeakerButton::off_caption},
        {{false, "No sound output."},
         false,
         SpeakerButton::switched_off_reason,
         SpeakerButton::off_caption},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so one case's machine status or switch does not carry
        // into the next.
        SpeechFixture f {c.machine};
        {
            Desktop::EventScope scope {f.desktop};
            f.form.first.refresh(c.speech_on);
        }
        CommandButton& button = *f.form.first.button();
        EXPECT_TRUE(button.visible());
        EXPECT_FALSE(button.enabled());
        EXPECT_EQ(button.tool_tip(), c.tip);
        // A press on the disabled button reads nothing and leaves the caption as it was.
        f.click(f.form.first);
        EXPECT_TRUE(f.host.take_spoken().empty());
        EXPECT_EQ(button.caption(), c.caption);
    }
    // Switched on again on a machine that speaks, it reads as before.
    SpeechFixture f;
    // Off then on again, each refresh in its own event scope, brings back the idle caption and the
    // enabled button.
    for (bool on : {false, true}) {
        Desktop::EventScope scope {f.desktop};
        f.form.first.refresh(on);
    }
    EXPECT_EQ(f.form.first.button()->caption(), SpeakerButton::read_caption);
    EXPECT_TRUE(f.form.first.button()->enabled());
}

// Switching speech off in the middle of a reading silences the host and disables the button;
// switching it on again clears the tool tip.
TEST(SpeakerButton, SwitchingSpeechOffStopsTheReading) {
    SpeechFixture f;
    f.click(f.form.first);
    {
        Desktop::EventScope scope {f.desktop};
        f.form.first.refresh(false);
    }
    EXPECT_FALSE(f.host.speaking());
    EXPECT_FALSE(f.form.first.button()->enabled());
    {
        Desktop::EventScope scope {f.desktop};
        f.form.first.refresh(true);
    }
    EXPECT_TRUE(f.form.first.button()->enabled());
    EXPECT_EQ(f.form.first.button()->tool_tip(), "");
}

// The button's states, driven by the player (read, stop, the other button,
// hide, leave the window) and by the machine (the end of a reading, an error
// that ends it, a late report about a reading stopped since, an engine found
// missing). The caption always says what a press will do.
TEST(SpeakerButton, StateMachine) {
    // Each step is one event from the player or the machine, played in order on a fresh fixture.
    enum class Step {
        press,
        press_other,
        finish,         // read to its end, or given up after an error
        late_end,       // the end of the reading before this one, reported late
        engine_missing, // the first reading finds the machine cannot speak
        hide,
    };
    // texts_read is the number of texts the host was given to read, as take_spoken reports it once
    // all steps are done.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* caption;
        bool speaking;
        bool enabled;
        std::size_t texts_read;
    };
    using S = Step;
    const char* read = SpeakerButton::read_caption;
    const char* stop = SpeakerButton::stop_caption;
    // Example: read, stop, read starts two readings; the late end of the first one leaves the
    // caption at Stop reading and the button still speaking. In "the other button's late end", the
    // second button reads first and the first button then cuts it off, so that late end also
    // changes nothing.
    const Case cases[] = {
        {"read", {S::press}, stop, true, true, 1},
        {"read, stop", {S::press, S::press}, read, false, true, 1},
        {"read, stop, read", {S::press, S::press, S::press}, stop, true, true, 2},
        {"read, stop, read, then the first reading's late end",
         {S::press, S::press, S::press, S::late_end},
         stop,
         true,
         true,
         2},
        {"read, the end", {S::press, S::finish}, read, false, true, 1},
        {"read, an error, read again", {S::press, S::finish, S::press}, stop, true, true, 2},
        {"an error twice does not switch reading off",
         {S::press, S::finish, S::press, S::finish, S::press},
         stop,
         true,
         true,
         3},
        {"read, the other button", {S::press, S::press_other}, read, false, true, 2},
        {"the other button's late end",
         {S::press_other, S::press, S::late_end},
         stop,
         true,
         true,
         2},
        {"read, hide", {S::press, S::hide}, read, false, true, 1},
        {"read, the engine is missing",
         {S::press, S::engine_missing},
         SpeakerButton::unavailable_caption,
         false,
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeechFixture f;
        for (Step step : c.steps) {
            switch (step) {
            case S::press:
                f.click(f.form.first);
                break;
            case S::press_other:
                f.click(f.form.second);
                break;
            case S::finish:
                f.host.finish_speech();
                break;
            case S::late_end:
                // last_reading() - 1 is the reading before the latest one; every case that uses
                // this step has started two readings before it.
                f.host.report_speech_ended(f.host.last_reading() - 1);
                break;
            case S::engine_missing:
                // The machine is marked unable to speak before the reading ends, so the end finds
                // no engine and disables the button with that reason.
                f.host.set_speech_status({false, "No speech engine."});
                f.host.finish_speech();
                break;
            case S::hide: {
                Desktop::EventScope scope {f.desktop};
                f.form.first.hide();
                break;
            }
            }
        }
        const CommandButton& button = *f.form.first.button();
        EXPECT_EQ(button.caption(), c.caption);
        EXPECT_EQ(f.form.first.speaking(), c.speaking);
        // Host and desktop must agree on whether anything is speaking, whatever the steps.
        EXPECT_EQ(f.host.speaking(), f.desktop.speaking());
        EXPECT_EQ(button.enabled(), c.enabled);
        // A disabled button in this table can only come from the missing engine, so its tool tip
        // must be that reason.
        EXPECT_EQ(button.tool_tip(), c.enabled ? "" : "No speech engine.");
        EXPECT_EQ(f.host.take_spoken().size(), c.texts_read);
    }
}

// The form is unloaded mid-reading; the host's report of that same reading ending afterwards must
// neither restart speech on the desktop nor give it an owner again.
TEST(SpeakerButton, LeavingTheWindowWhileReadingSilencesItAndLateEndsChangeNothing) {
    SpeechFixture f;
    f.click(f.form.first);
    const std::uint64_t reading = f.host.last_reading();
    {
        Desktop::EventScope scope {f.desktop};
        f.form.unload();
    }
    EXPECT_FALSE(f.host.speaking());
    EXPECT_FALSE(f.desktop.speaking());
    f.host.report_speech_ended(reading);
    EXPECT_FALSE(f.desktop.speaking());
    EXPECT_EQ(f.desktop.speech_owner(), nullptr);
}

} // namespace
} // namespace cosmo::test
