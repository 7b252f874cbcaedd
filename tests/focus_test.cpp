// Keyboard focus in the window model: the focus order, Tab and the arrows
// across a board, activation through click(), and what a screen reader reads.
#include "platform/control_reading.h"
#include "platform/desktop.h"
#include "platform/focus.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cosmo {
namespace {

// A board of twelve cards in four columns and three rows, each a title over a
// picture inside a frame, built in column order so that reading order and
// creation order differ; a button, a text box and a list above it.
class BoardForm : public Form {
  public:
    explicit BoardForm(Desktop& d) : Form(d, "board_form") {}
    std::vector<std::string> events;

    Label& title(int i) const { return static_cast<Label&>(*find("capsule_title", i)); }
    Image& picture(int i) const { return static_cast<Image&>(*find("Image1", i)); }
    Shape& frame(int i) const { return static_cast<Shape&>(*find("Shape1", i)); }
    std::string focus() const { return focused() ? focus_reference(*focused()) : "none"; }

  protected:
    void build() override {
        CommandButton& go = add_button("go_command");
        go.move(10, 5, 80, 25);
        go.set_caption("&Go");
        go.on_click = [this] { events.push_back("click go_command"); };
        TextBox& text = add_text_box("name_textbox");
        text.move(100, 5, 120, 25);
        text.on_key_press = [this](int key) {
            events.push_back("text key " + std::to_string(key));
        };
        ListBox& list = add_list_box("names_list");
        list.move(230, 5, 120, 25);
        list.add_item("Ada");
        list.add_item("Grace");
        list.on_click = [this, &list] { events.push_back("list click " + list.text()); };
        list.on_key_press = [this](int key) {
            events.push_back("list key " + std::to_string(key));
        };
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 3; ++row) {
                const int i = row * 4 + column;
                const int left = 50 + 180 * column;
                const int top = 40 + 150 * row;
                Shape& frame = add_shape("Shape1", i);
                frame.move(left, top, 140, 141);
                Label& shadow = add_label("capsule_title_black", i);
                shadow.move(left + 9, top + 9, 123, 22);
                Label& title = add_label("capsule_title", i);
                title.move(left + 8, top + 8, 123, 22);
                Image& picture = add_image("Image1", i);
                picture.move(left + 18, top + 30, 102, 102);
                picture.set_picture("card" + std::to_string(i) + ".bmp");
                for (Control* c :
                     {static_cast<Control*>(&title), static_cast<Control*>(&picture)}) {
                    c->set_mouse_pointer(pointer_custom);
                    c->on_click = [this, i] { events.push_back("card " + std::to_string(i)); };
                }
                title.share_focus_with(picture);
                title.is_chosen = [&frame] { return frame.border_width() == 6; };
            }
        }
        Label& score = add_label("score_label");
        score.move(10, 500, 200, 20);
        score.set_caption("Total Score\r\n5");
    }
    void on_key_press(int key) override { events.push_back("form key " + std::to_string(key)); }
};

// A window that shows nothing to focus, as the title window.
class PlainForm : public Form {
  public:
    explicit PlainForm(Desktop& d) : Form(d, "plain_form") {}
    std::vector<int> keys;

  protected:
    void build() override { add_label("press_label").set_caption("Press Any Key"); }
    void on_key_press(int key) override { keys.push_back(key); }
};

struct Board : ::testing::Test {
    HeadlessHost host;
    Desktop desktop {host};
    BoardForm form {desktop};
    Board() {
        host.attach(desktop);
        form.show();
    }
    void press(NavKey key) {
        Desktop::EventScope scope {desktop};
        form.key_down(key);
    }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (Control* c : focus_order(form, form.focused()))
            names.push_back(focus_reference(*c));
        return names;
    }
};

TEST_F(Board, OrderIsWindowedControlsThenCardsInReadingOrder) {
    auto names = order();
    ASSERT_EQ(names.size(), 3u + 12u);
    EXPECT_EQ(names[0], "go_command");
    EXPECT_EQ(names[1], "name_textbox");
    EXPECT_EQ(names[2], "names_list");
    // Row by row, one stop per card, shown by its picture.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(names[3 + static_cast<unsigned>(i)], "Image1(" + std::to_string(i) + ")");
}

TEST_F(Board, OrderLeavesOutWhatCannotBePressed) {
    form.picture(1).hide();                           // the title stands for the card
    form.title(2).set_mouse_pointer(pointer_no_drop); // no longer reacts: picture alone
    form.picture(2).set_mouse_pointer(pointer_no_drop);
    form.title(3).set_enabled(false);
    form.picture(3).set_enabled(false);
    form.find("names_list")->hide();
    form.title(4).on_click = nullptr; // a label without a click handler is no stop
    auto names = order();
    EXPECT_EQ(std::count(names.begin(), names.end(), "capsule_title(1)"), 1);
    for (const char* gone : {"Image1(1)", "Image1(2)", "capsule_title(2)", "Image1(3)",
                             "capsule_title(3)", "names_list"})
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Image1(4)"), 1) << "its picture still reacts";
}

TEST_F(Board, ShowingTheWindowFocusesItsFirstWindowedControl) {
    EXPECT_EQ(form.focus(), "go_command");
}

TEST_F(Board, TabAndShiftTabWalkTheOrderAndWrap) {
    press(NavKey::shift_tab);
    EXPECT_EQ(form.focus(), "Image1(11)");
    press(NavKey::tab);
    EXPECT_EQ(form.focus(), "go_command");
    for (int i = 0; i < 4; ++i)
        press(NavKey::tab);
    EXPECT_EQ(form.focus(), "Image1(1)");
    press(NavKey::shift_tab);
    EXPECT_EQ(form.focus(), "Image1(0)");
    EXPECT_TRUE(form.events.empty()) << "moving the focus presses nothing";
}

TEST_F(Board, ArrowsFollowTheGridOfTheBoard) {
    struct Case {
        int from;
        NavKey key;
        const char* to;
    };
    const Case cases[] = {
        {0, NavKey::right, "Image1(1)"},   {1, NavKey::down, "Image1(5)"},
        {5, NavKey::left, "Image1(4)"},    {9, NavKey::up, "Image1(5)"},
        {11, NavKey::right, "Image1(11)"}, // the edge of the board: it stays
        {8, NavKey::down, "Image1(8)"},    {3, NavKey::down, "Image1(7)"},
        {4, NavKey::up, "Image1(0)"},
    };
    for (const Case& c : cases) {
        form.set_focus(&form.picture(c.from));
        press(c.key);
        EXPECT_EQ(form.focus(), c.to) << "from card " << c.from;
    }
}

TEST_F(Board, ArrowWithoutAFocusStartsOnTheBoard) {
    form.set_focus(nullptr);
    press(NavKey::down);
    EXPECT_EQ(form.focus(), "Image1(0)");
}

TEST_F(Board, EnterAndSpacePressTheFocusedControlLikeAClick) {
    form.set_focus(&form.picture(6));
    press(NavKey::enter);
    press(NavKey::space);
    form.set_focus(form.find("go_command"));
    press(NavKey::enter);
    form.find("go_command")->set_enabled(false);
    press(NavKey::space); // a disabled button ignores the key as it ignores the mouse
    EXPECT_EQ(form.events, (std::vector<std::string> {"card 6", "card 6", "click go_command"}));
}

TEST_F(Board, KeysWithoutAFocusReachTheWindowsOwnHandler) {
    form.set_focus(nullptr);
    press(NavKey::enter);
    press(NavKey::space);
    press(NavKey::escape);
    press(NavKey::f11);
    EXPECT_EQ(form.events,
              (std::vector<std::string> {"form key 13", "form key 32", "form key 27"}));
}

TEST_F(Board, TabPassesABackgroundBoxAndEnterFindsTheDefaultButton) {
    form.find("name_textbox")->set_tab_stop(false);
    press(NavKey::tab);
    EXPECT_EQ(form.focus(), "names_list");
    form.set_focus(nullptr);
    press(NavKey::enter);
    static_cast<CommandButton*>(form.find("go_command"))->set_default(true);
    press(NavKey::enter);
    press(NavKey::space); // Space presses only a focused control
    form.find("go_command")->hide();
    press(NavKey::enter); // a hidden default button is not pressed
    EXPECT_EQ(form.events, (std::vector<std::string> {"form key 13", "click go_command",
                                                      "form key 32", "form key 13"}));
}

TEST_F(Board, TextAndListBoxesKeepTheirOwnKeys) {
    form.set_focus(form.find("name_textbox"));
    press(NavKey::space);
    press(NavKey::left); // moves the caret, not the focus
    EXPECT_EQ(form.focus(), "name_textbox");
    press(NavKey::enter);
    EXPECT_EQ(static_cast<TextBox*>(form.find("name_textbox"))->text(), " ");
    form.set_focus(form.find("names_list"));
    press(NavKey::down);
    press(NavKey::down);
    press(NavKey::down); // the last entry stays chosen
    press(NavKey::up);
    press(NavKey::enter);
    EXPECT_EQ(form.events,
              (std::vector<std::string> {"text key 32", "text key 13", "list click Ada",
                                         "list click Grace", "list click Ada", "list key 13"}));
}

TEST_F(Board, FocusStaysOnACardThatStopsReactingAndTabGoesOnFromIt) {
    form.set_focus(&form.picture(5));
    form.title(5).set_mouse_pointer(pointer_no_drop);
    form.picture(5).set_mouse_pointer(pointer_no_drop);
    EXPECT_EQ(form.focus(), "Image1(5)");
    press(NavKey::tab);
    EXPECT_EQ(form.focus(), "Image1(6)");
    press(NavKey::shift_tab);
    EXPECT_EQ(form.focus(), "Image1(4)") << "card 5 left the order once the focus left it";
}

TEST_F(Board, FocusFollowsACardToItsTitleAndIsGoneWithTheCard) {
    form.set_focus(&form.picture(2));
    form.picture(2).hide();
    EXPECT_EQ(form.focus(), "capsule_title(2)");
    form.title(2).hide();
    EXPECT_EQ(form.focus(), "none");
    form.set_focus(&form.picture(3));
    form.unload();
    form.show();
    EXPECT_EQ(form.focus(), "go_command") << "a fresh load starts afresh";
}

TEST(FocusKeys, AWindowWithNothingToFocusHearsTabAsAKey) {
    HeadlessHost host;
    Desktop desktop {host};
    host.attach(desktop);
    PlainForm form {desktop};
    form.show();
    form.key_down(NavKey::tab);
    form.key_down(NavKey::right);
    EXPECT_EQ(form.keys, (std::vector<int> {9}));
    EXPECT_EQ(form.focused(), nullptr);
}

TEST(FocusKeys, KeyNamesAreTheDriversNames) {
    for (const char* name :
         {"Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Enter", "Space", "Escape", "F11"})
        EXPECT_TRUE(nav_key_named(name).has_value()) << name;
    for (const char* name : {"tab", "Return", "", "Shift+Space"})
        EXPECT_FALSE(nav_key_named(name).has_value()) << name;
}

TEST_F(Board, ScreenReaderReadsCardsButtonsAndTexts) {
    desktop.describe_picture = [](const std::string& file) {
        return file == "card0.bmp" ? std::string {"Mars"} : std::string {};
    };
    form.title(0).set_caption("The red planet");
    form.frame(0).set_border_width(6);
    auto card = read_control(form.picture(0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->role, ReadingRole::card);
    EXPECT_EQ(card->name, "The red planet, Mars");
    EXPECT_TRUE(card->chosen);
    EXPECT_TRUE(card->activatable);
    EXPECT_EQ(read_control(form.title(1))->name, "Picture") << "a picture the game cannot name";

    auto button = read_control(*form.find("go_command"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->role, ReadingRole::button);
    EXPECT_EQ(button->name, "Go");
    auto score = read_control(*form.find("score_label"));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->role, ReadingRole::text);
    EXPECT_EQ(score->name, "Total Score 5");

    EXPECT_FALSE(read_control(form.frame(0))) << "frames say nothing";
    EXPECT_FALSE(read_control(*form.find("capsule_title_black", 0))) << "shadows repeat";

    auto listed = readable_painted_controls(form);
    ASSERT_EQ(listed.size(), 13u) << "twelve cards once each and the score";
    EXPECT_EQ(focus_reference(*listed[0]), "capsule_title(0)");
    EXPECT_EQ(focus_reference(*listed[4]), "capsule_title(4)") << "row by row";
    EXPECT_EQ(focus_reference(*listed[12]), "score_label");
}

// What a reader leaves out: a shadow twin marked decorative and a picture the
// game cannot describe that does nothing (a red cross whose verdict is
// announced); a box without a caption reads by the name the game gives it.
TEST_F(Board, ScreenReaderSkipsDecorationsAndNamesBoxes) {
    desktop.describe_picture = [](const std::string& file) {
        return file == "described.bmp" ? std::string {"A red planet"} : std::string {};
    };
    Desktop::EventScope scope {desktop};
    Label& shadow = form.add_label("score_shadow");
    shadow.set_caption("Total Score 5");
    shadow.set_decorative(true);
    Image& cross = form.add_image("Big_red_X");
    cross.set_picture("cross.bmp");
    Image& described = form.add_image("subject_picture");
    described.set_picture("described.bmp");
    TextBox& box = form.add_text_box("name_box");
    box.set_accessible_name("Your name");
    box.set_text("Ada");

    EXPECT_FALSE(read_control(shadow));
    EXPECT_FALSE(read_control(cross));
    ASSERT_TRUE(read_control(described));
    EXPECT_EQ(read_control(described)->name, "A red planet");
    EXPECT_EQ(read_control(described)->role, ReadingRole::picture);
    cross.set_mouse_pointer(pointer_custom);
    cross.on_click = [] {};
    ASSERT_TRUE(read_control(cross)) << "a picture that works as a button is read";
    EXPECT_EQ(read_control(cross)->name, "Picture");
    auto text = read_control(box);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name, "Your name");
    EXPECT_EQ(text->value, "Ada");
}

// An aid beside the game (a speaker button) comes after every control of the
// game in the Tab order; the arrows keep to the game's own controls.
TEST_F(Board, AidsComeAfterTheGamesOwnControls) {
    CommandButton* aid = nullptr;
    {
        Desktop::EventScope scope {desktop};
        aid = &form.add_button("read_aloud_command");
        aid->move(780, 5, 90, 25);
        aid->set_late_stop(true);
    }
    const std::vector<std::string> names = order();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "read_aloud_command");
    EXPECT_EQ(names.front(), "go_command");
    // Backwards from nowhere starts at the game's last card, not at the aid.
    form.set_focus(nullptr);
    press(NavKey::shift_tab);
    EXPECT_EQ(form.focus(), "Image1(11)");
    press(NavKey::tab);
    EXPECT_EQ(form.focus(), "read_aloud_command");
    press(NavKey::tab);
    EXPECT_EQ(form.focus(), "go_command");
    // The card in the top right corner has no arrow way to the aid beside it.
    form.set_focus(&form.picture(3));
    press(NavKey::up);
    press(NavKey::right);
    EXPECT_NE(form.focus(), "read_aloud_command");
}

// A window keeps a focus while it has something to focus: a card that leaves
// the board hands it to the nearest card, a button that shows on a board
// that had none takes it, and a focus the window took away stays away.
TEST_F(Board, TheFocusNeverGetsLost) {
    form.set_focus(&form.picture(5));
    {
        Desktop::EventScope scope {desktop};
        form.picture(5).hide();
        form.title(5).hide();
    }
    // The nearest cards are the ones above and below it in its column.
    EXPECT_TRUE(form.focus() == "Image1(1)" || form.focus() == "Image1(9)") << form.focus();

    form.set_focus(nullptr);
    press(NavKey::escape);
    EXPECT_EQ(form.focus(), "none") << "taken away by the window itself";
}

TEST(WindowFocus, AButtonThatShowsLaterTakesTheFocusOfABoardWithoutOne) {
    HeadlessHost host;
    Desktop desktop {host};
    BoardForm form {desktop};
    host.attach(desktop);
    {
        Desktop::EventScope scope {desktop};
        form.load();
        for (const char* name : {"go_command", "name_textbox", "names_list"})
            form.find(name)->hide();
        form.show();
    }
    EXPECT_EQ(form.focus(), "none") << "a board of cards alone waits for Tab";
    {
        Desktop::EventScope scope {desktop};
        form.find("go_command")->show();
    }
    EXPECT_EQ(form.focus(), "go_command");
}

} // namespace
} // namespace cosmo
