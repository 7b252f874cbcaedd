/*
 * Tests the headless platform layer that the game tests run on. HeadlessHost advances a simulated
 * clock and fires form timers in time order; it also answers message boxes with a queued answer or
 * the box's default button. Form reloads rebuild controls from build(), and on_query_unload may
 * veto a user close. Desktop ends the program only when an event scope closes with no window
 * loaded. Further checks cover z-order, TextBox length cuts, RichTextBox bold spans across a copy,
 * and seeded Random draws.
 */
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace cosmo {
namespace {

// A window with two timers that records the order of their ticks.
class TickForm : public Form {
  public:
    // ticks records timer order, allow_close is the answer on_query_unload gives, loads counts
    // on_load calls, and label is rebound by each build.
    explicit TickForm(Desktop& d) : Form(d, "tick_form") {}
    std::vector<std::string> ticks;
    bool allow_close = true;
    int loads = 0;
    Label* label = nullptr;

  protected:
    // build runs on each load, so label points to a fresh control after every reload.
    void build() override {
        label = &add_label("caption_label");
        Timer& fast = add_timer("fast_timer", 100);
        fast.on_tick = [this] { ticks.push_back("fast"); };
        Timer& slow = add_timer("slow_timer", 250);
        slow.on_tick = [this] { ticks.push_back("slow"); };
    }
    void on_load() override { ++loads; }
    bool on_query_unload(bool) override { return allow_close; }
};

struct Fixture {
    HeadlessHost host;
    Desktop desktop {host};
    TickForm form {desktop};
    Fixture() { host.attach(desktop); }
};

// Fast ticks fall at 100, 200, 300, 400 and 500 ms and slow ones at 250 and 500. At 500 both fall
// due, and fast comes first in the expected list.
TEST(HeadlessHost, FiresTimerTicksInTimeOrder) {
    Fixture f;
    f.form.show();
    f.host.advance(500);
    EXPECT_EQ(f.form.ticks,
              (std::vector<std::string> {"fast", "fast", "slow", "fast", "fast", "fast", "slow"}));
    EXPECT_EQ(f.host.now_ms(), 500);
}

// Fast stays off throughout. Slow is disabled at 200, before its first tick at 250. Re-enabled at
// 300, it counts a full 250 ms again, so 549 ms passes silently and the tick lands at 550.
TEST(HeadlessHost, DisabledTimerRestartsItsCountWhenEnabledAgain) {
    Fixture f;
    f.form.show();
    auto* slow = static_cast<Timer*>(f.form.find("slow_timer"));
    auto* fast = static_cast<Timer*>(f.form.find("fast_timer"));
    fast->set_enabled(false);
    f.host.advance(200);
    slow->set_enabled(false);
    f.host.advance(100);
    slow->set_enabled(true); // armed at 300: next tick at 550
    f.host.advance(249);
    EXPECT_TRUE(f.form.ticks.empty());
    f.host.advance(1);
    EXPECT_EQ(f.form.ticks, std::vector<std::string> {"slow"});
}

// A pause of 0.3 s is 300 ms: fast ticks at 100, 200 and 300 and slow at 250, making four. The
// clock reads 36000.3 seconds since midnight, so it starts at 36000.
TEST(HeadlessHost, PauseKeepsTimersTicking) {
    Fixture f;
    f.form.show();
    f.host.pause(0.3);
    EXPECT_EQ(f.form.ticks.size(), 4u);
    EXPECT_DOUBLE_EQ(f.host.seconds_since_midnight(), 36000.3);
}

TEST(HeadlessHost, UnansweredYesNoBoxReturnsItsDefaultButton) {
    HeadlessHost host;
    // The last field is the default button: 2 gives answer_no and 1 gives answer_yes when nothing
    // is queued.
    EXPECT_EQ(host.message_box({"p", "t", MessageButtons::yes_no, MessageIcon::question, 2}),
              answer_no);
    EXPECT_EQ(host.message_box({"p", "t", MessageButtons::yes_no, MessageIcon::question, 1}),
              answer_yes);
    // A queued answer wins over the default, and every box shown, answered or not, is kept for
    // take_messages.
    host.queue_answer(answer_no);
    EXPECT_EQ(host.message_box({"p", "t", MessageButtons::yes_no, MessageIcon::question, 1}),
              answer_no);
    EXPECT_EQ(host.take_messages().size(), 3u);
}

// The label caption is back to its design value "" after unload and show, while loads reaches 2
// because on_load runs on each load.
TEST(Form, ReloadRebuildsControlsInDesignStateAndKeepsModuleState) {
    Fixture f;
    f.form.show();
    f.form.label->set_caption("changed");
    EXPECT_TRUE(f.form.unload());
    f.form.show();
    EXPECT_EQ(f.form.label->caption(), "");
    EXPECT_EQ(f.form.loads, 2);
}

TEST(Form, QueryUnloadCanCancelTheClose) {
    Fixture f;
    f.form.show();
    f.form.allow_close = false;
    // close_by_user returns false when on_query_unload refuses, and the form stays loaded.
    EXPECT_FALSE(f.form.close_by_user());
    EXPECT_TRUE(f.form.loaded());
}

TEST(Desktop, ProgramEndsWhenAnEventLeavesNoWindowLoaded) {
    Fixture f;
    {
        Desktop::EventScope scope {f.desktop};
        f.form.show();
    }
    EXPECT_FALSE(f.desktop.ended());
    {
        Desktop::EventScope scope {f.desktop};
        f.form.unload();
        EXPECT_FALSE(f.desktop.ended()); // another window may still be loaded in this event
    }
    // The end is decided when the scope closes, not at the unload itself.
    EXPECT_TRUE(f.desktop.ended());
    EXPECT_TRUE(f.host.ended());
}

// A timer stands in as a second control, so the label's z can be compared both ways.
TEST(Controls, BringToFrontAndSendToBackReorderTheStack) {
    Fixture f;
    f.form.show();
    Control* slow = f.form.find("slow_timer");
    f.form.label->bring_to_front();
    EXPECT_GT(f.form.label->z(), slow->z());
    f.form.label->send_to_back();
    EXPECT_LT(f.form.label->z(), slow->z());
}

TEST(TextBox, TakesAtMostItsLongestTextInCharacters) {
    // Windows-1252 text counts bytes, UTF-8 text counts characters, and a cut
    // never splits a UTF-8 character.
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"shorter", "Ann", "Ann"},
        {"exactly five", "Ann L", "Ann L"},
        {"longer", "Ann Lee", "Ann L"},
        {"Windows-1252", "Zo\xeb Lee", "Zo\xeb L"},
        {"UTF-8", "Zo\xc3\xab \xc3\x84\xc3\x84\xc3\x84", "Zo\xc3\xab \xc3\x84"},
        {"four-byte character at the cut", "Ann \xf0\x9f\x8c\x9f!", "Ann \xf0\x9f\x8c\x9f"},
    };
    Fixture f;
    f.form.show();
    TextBox& box = f.form.add_text_box("name_textbox");
    int changes = 0;
    box.on_change = [&] { ++changes; };
    box.set_max_length(5);
    // The limit is 5. In the four-byte case "Ann " is four characters and the sequence one more,
    // so five characters are kept in eight bytes.
    for (const Case& c : cases) {
        box.set_text(c.typed);
        EXPECT_EQ(box.text(), c.kept) << c.what;
        EXPECT_LE(character_count(box.text()), 5u) << c.what;
    }
    // Text cut to what the box holds already changes nothing.
    box.set_text("Ann Lee");
    const int before = changes;
    // "Ann Lo" cuts to "Ann L", the text the box already holds, so on_change must not fire.
    box.set_text("Ann Lo");
    EXPECT_EQ(changes, before);
    // Without a limit nothing is cut.
    box.set_max_length(0);
    // A max length of 0 means no limit, so all 500 characters stay.
    box.set_text(std::string(500, 'A'));
    EXPECT_EQ(box.text().size(), 500u);
}

// In "One.\r\n\r\nTwo three.", "Two" starts at 8 because each CRLF counts as two positions.
// Copying 6 from 6 takes "\r\nTwo " with "Two" at offset 2. Inserted after "x" at position 1, the
// bold span lands at 1 + 2 = 3, length 3.
TEST(RichTextBox, BoldSelectionAndCopyKeepCrLfPositions) {
    Fixture f;
    f.form.show();
    RichTextBox a(f.form, "a", -1);
    a.set_text("One.\r\n\r\nTwo three.");
    a.set_sel_start(8);
    a.set_sel_length(3);
    a.set_sel_bold(true);
    EXPECT_EQ(a.content().bold_spans(), (std::vector<std::pair<int, int>> {{8, 3}}));
    RichTextBox b(f.form, "b", -1);
    b.set_text("xy");
    b.set_sel_start(1);
    a.set_sel_start(6);
    a.set_sel_length(6);
    b.replace_selection(a.selected());
    EXPECT_EQ(b.text(), "x\r\nTwo y");
    EXPECT_EQ(b.content().bold_spans(), (std::vector<std::pair<int, int>> {{3, 3}}));
}

// Two generators with the same seed must agree draw for draw, and draw(6) stays within 1 to 6.
TEST(Random, SameSeedGivesSameDrawsInRange) {
    Random a {42}, b {42};
    for (int i = 0; i < 1000; ++i) {
        int x = a.draw(6);
        EXPECT_EQ(x, b.draw(6));
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 6);
    }
}

} // namespace
} // namespace cosmo
