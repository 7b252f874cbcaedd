// The help and goodbye windows as the game menus open them, on a stand-in
// activity window that carries the shared menu bar.
#include "app/app.h"
#include "app/app_form.h"
#include "app/definitions_form.h"
#include "app/good_bye_form.h"
#include "app/navigation.h"
#include "game_a/game_menus.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace cosmo {
namespace {

namespace fs = std::filesystem;

class MenuWindow : public AppForm {
  public:
    explicit MenuWindow(App& app)
        : AppForm(app, "menu_window"), menus_ {app, *this, MenuStyle::window_a} {}

  protected:
    void build() override { menus_.build({}); }
    void on_load() override {
        state().leaving_by_program = 0;
        menus_.set_check_marks();
    }
    bool on_query_unload(bool) override { return confirm_close(app()); }

  private:
    GameMenus menus_;
};

const char* const documents[] = {"Deccription of Cosmolark.rtf", "scoring for Cosmolark.rtf",
                                 "cosmolark features.rtf", "The Cosmolark IQ Test.rtf"};
const char* const page_texts[] = {"How to play", "How points add up", "What is inside",
                                  "About the test"};

// A working folder holding four one-line help documents, and the game on a
// headless host with the stand-in window open.
struct Game {
    fs::path old_dir = fs::current_path();
    fs::path dir = fs::temp_directory_path() / ("cosmolark-help-" + std::to_string(::getpid()));
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};
    MenuWindow window {app};

    Game() {
        fs::create_directories(dir);
        for (int i = 0; i < 4; ++i)
            std::ofstream(dir / documents[i]) << "{\\rtf1\\ansi " << page_texts[i] << "}";
        fs::current_path(dir);
        host.attach(desktop);
        Desktop::EventScope scope {desktop};
        window.show();
    }
    ~Game() {
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }

    void click(Form& form, const char* name, int index = -1) {
        Control* control = form.find(name, index);
        ASSERT_NE(control, nullptr) << name;
        Desktop::EventScope scope {desktop};
        control->click();
    }
    void open_help(int topic) {
        Desktop::EventScope scope {desktop};
        app.state.help_topic = topic;
        app.definitions_form->show();
    }
    Label& title() { return *static_cast<Label*>(app.definitions_form->find("definition_label")); }
    RichTextBox& box(int i) {
        return *static_cast<RichTextBox*>(app.definitions_form->find("explanation", i));
    }
    // Indexes of the help boxes on show.
    std::vector<int> visible_boxes() {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (box(i).visible()) shown.push_back(i);
        return shown;
    }
};

TEST(HelpWindow, ShowsTheChosenTopicInItsBox) {
    struct Case {
        int help_topic;
        int shown;
        const char* title;
    };
    // Values outside 0..3 are never set by the menus; they show the instructions.
    const Case cases[] = {{0, 0, "Instructions"}, {1, 1, "Scoring"},      {2, 2, "Features"},
                          {3, 3, "IQ Test"},      {4, 0, "Instructions"}, {-1, 0, "Instructions"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help_topic);
        Game game;
        game.open_help(c.help_topic);
        ASSERT_TRUE(game.app.definitions_form->visible());
        EXPECT_EQ(game.title().caption(), c.title);
        EXPECT_EQ(game.visible_boxes(), std::vector<int> {c.shown});
        RichTextBox& box = game.box(c.shown);
        EXPECT_EQ(box.text(), page_texts[c.shown]);
        EXPECT_EQ((std::vector<int> {box.left(), box.top(), box.width(), box.height()}),
                  (std::vector<int> {32, 47, 437, 251}));
        EXPECT_EQ(box.right_margin(), 417);
        EXPECT_TRUE(game.window.visible());
    }
}

TEST(HelpWindow, AnotherHelpEntryReplacesThePageOnShow) {
    Game game;
    game.click(game.window, "instructions_menu");
    EXPECT_EQ(game.title().caption(), "Instructions");
    game.click(game.window, "scoring_menu");
    EXPECT_EQ(game.title().caption(), "Scoring");
    EXPECT_EQ(game.visible_boxes(), std::vector<int> {1});
    game.click(game.window, "iq_test_menu");
    EXPECT_EQ(game.title().caption(), "IQ Test");
    EXPECT_EQ(game.visible_boxes(), std::vector<int> {3});
    EXPECT_EQ(game.desktop.loaded_forms().size(), 2u);
    EXPECT_TRUE(game.window.visible());
}

TEST(HelpWindow, OkPlaysTheClosingTuneEvenWithSoundOff) {
    Game game;
    game.click(game.window, "sound_menu", 1);
    ASSERT_EQ(game.app.state.sound_on, 0);
    game.click(game.window, "features_menu");
    game.click(*game.app.definitions_form, "ok_button");
    EXPECT_EQ(game.host.take_sounds(), std::vector<std::string> {"Musica.wav"});
    EXPECT_FALSE(game.app.definitions_form->loaded());
    EXPECT_TRUE(game.window.visible());
    EXPECT_FALSE(game.desktop.ended());
}

TEST(HelpWindow, MissingDocumentShowsANoticeNamingIt) {
    Game game;
    fs::remove(game.dir / documents[2]);
    game.open_help(2);
    EXPECT_NE(game.box(2).text().find(documents[2]), std::string::npos);
}

TEST(GoodbyeWindow, GreetsTheSignedInPlayerByFirstNameAfterTheExitMenu) {
    Game game;
    game.app.state.player_first_name = "Ann";
    game.host.queue_answer(answer_yes);
    game.click(game.window, "exit_menu");
    EXPECT_FALSE(game.window.loaded());
    ASSERT_TRUE(game.app.good_bye_form->visible());
    auto* goodbye = static_cast<Label*>(game.app.good_bye_form->find("goodbye_label"));
    EXPECT_EQ(goodbye->caption(), "Goodbye, Ann!!!");
}

TEST(GoodbyeWindow, ExitWithSoundOffEndsSilentlyWithoutAsking) {
    Game game;
    game.click(game.window, "sound_menu", 1);
    {
        Desktop::EventScope scope {game.desktop};
        show_good_bye(game.app); // the score summary's way: its window stays open
    }
    game.host.take_messages();
    game.click(*game.app.good_bye_form, "exit_command");
    EXPECT_TRUE(game.desktop.ended());
    EXPECT_TRUE(game.desktop.loaded_forms().empty());
    EXPECT_TRUE(game.host.take_messages().empty());
    EXPECT_TRUE(game.host.take_sounds().empty());
}

} // namespace
} // namespace cosmo
