/*
 * Tests ButtonsAside, which hides a set of buttons while something covers them and later restores
 * each one to the visibility it had before. The two tests cover a button that was already hidden,
 * a return with no matching step aside, and a second return after the window has hidden a button.
 */
#include "session/buttons_aside.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

namespace cosmo {
namespace {

// A window with two buttons that a panel may cover.
class TwoButtonForm : public Form {
  public:
    explicit TwoButtonForm(Desktop& d) : Form(d, "two_button_form") {}
    CommandButton* again = nullptr;
    CommandButton* next = nullptr;

  protected:
    // Both buttons come from the form's own build, so they start out visible.
    void build() override {
        again = &add_button("again_command");
        next = &add_button("next_command");
    }
};

struct Fixture {
    HeadlessHost host;
    Desktop desktop {host};
    TwoButtonForm form {desktop};
    Fixture() {
        // The desktop is attached before the form is shown, so the buttons really show.
        host.attach(desktop);
        form.show();
    }
};

TEST(ButtonsAside, EachButtonComesBackAsItWasAndAHiddenOneStaysHidden) {
    Fixture f;
    // Hiding next beforehand checks that coming back restores the earlier state rather than
    // showing everything.
    f.form.next->hide();
    ButtonsAside aside;
    aside.step_aside({f.form.again, f.form.next});
    EXPECT_FALSE(f.form.again->visible());
    EXPECT_FALSE(f.form.next->visible());
    aside.come_back();
    EXPECT_TRUE(f.form.again->visible());
    EXPECT_FALSE(f.form.next->visible());
}

TEST(ButtonsAside, ComingBackTwiceOrWithoutSteppingAsideLeavesTheButtonsAlone) {
    Fixture f;
    ButtonsAside aside;
    // With no step aside before it, the return has nothing to restore.
    aside.come_back();
    EXPECT_TRUE(f.form.again->visible());
    aside.step_aside({f.form.again});
    aside.come_back();
    // Hidden by the window after the panel went: a second return does not show it.
    f.form.again->hide();
    // Only one return is answered per step aside.
    aside.come_back();
    EXPECT_FALSE(f.form.again->visible());
}

} // namespace
} // namespace cosmo
