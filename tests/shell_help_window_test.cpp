// The help window's choice of page, including the values the menus never set
// and a document that is missing.
#include "app/app.h"
#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "shell/definitions_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace cosmo {
namespace {

namespace fs = std::filesystem;

// The four help document names, indexed by help topic 0..3. The constructor writes each one into
// the temporary folder, and single tests then remove, rename or overwrite one entry to spoil it.
const char* const documents[] = {"Deccription of Cosmolark.rtf", "scoring for Cosmolark.rtf",
                                 "cosmolark features.rtf", "The Cosmolark IQ Test.rtf"};
// The body text of each document, in the same order. A page shown correctly has exactly this text
// in its box, because the written file wraps it in a minimal RTF group and nothing else.
const char* const page_texts[] = {"How to play", "How points add up", "What is inside",
                                  "About the test"};

// The game on a headless host, working in a folder that holds four one-line
// help documents.
struct Game {
    // Saved so that the destructor can switch back to it before it removes the temporary folder.
    fs::path old_dir = fs::current_path();
    // Adding the process id gives each test process its own folder, so separate runs of the test
    // binary do not write over or delete each other's documents.
    fs::path dir = fs::temp_directory_path() / ("cosmolark-help-" + std::to_string(::getpid()));
    // The order of these members matters: host, desktop and app are each built from the one
    // declared before them, and members are initialised in declaration order.
    HeadlessHost host;
    Desktop desktop {host};
    App app {desktop};

    // The files are written and the current directory set before host.attach runs. Everything the
    // game reads from the current directory is therefore in place when the desktop is attached.
    Game() {
        fs::create_directories(dir);
        for (int i = 0; i < 4; ++i)
            std::ofstream(dir / documents[i]) << "{\\rtf1\\ansi " << page_texts[i] << "}";
        fs::current_path(dir);
        host.attach(desktop);
    }
    ~Game() {
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }

    // Sets the topic and shows the form inside one event scope, as a menu choice would. The topic
    // is written before show() so that the form sees it as it opens.
    void open_help(int topic) {
        Desktop::EventScope scope {desktop};
        app.state.help_topic = topic;
        app.definitions_form->show();
    }
    // The form is unloaded rather than hidden. The next open_help therefore loads it again and
    // chooses its page afresh.
    void close_help() {
        Desktop::EventScope scope {desktop};
        app.definitions_form->unload();
    }
    // find returns a base pointer. The static_cast takes the named control to be of this type
    // without any check.
    Label& title() { return *static_cast<Label*>(app.definitions_form->find("definition_label")); }
    RichTextBox& box(int i) {
        return *static_cast<RichTextBox*>(app.definitions_form->find("explanation", i));
    }
    // Collects the indexes of the explanation boxes that are visible. A correctly chosen page
    // gives exactly one index.
    std::vector<int> visible_boxes() {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (box(i).visible()) shown.push_back(i);
        return shown;
    }
};

TEST(HelpWindow, ShowsTheChosenTopicAloneInItsBox) {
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
        // A fresh Game for each case, so no page chosen or read for an earlier topic carries over.
        Game game;
        game.open_help(c.help_topic);
        ASSERT_TRUE(game.app.definitions_form->visible());
        EXPECT_EQ(game.title().caption(), c.title);
        EXPECT_EQ(game.visible_boxes(), std::vector<int> {c.shown});
        RichTextBox& box = game.box(c.shown);
        EXPECT_EQ(box.text(), page_texts[c.shown]);
        // Every topic uses the same box geometry: 437 by 251 at (32, 47), with a right margin of
        // 417, which is the width less 20.
        EXPECT_EQ((std::vector<int> {box.left(), box.top(), box.width(), box.height()}),
                  (std::vector<int> {32, 47, 437, 251}));
        EXPECT_EQ(box.right_margin(), 417);
    }
}

// The closing tune follows the sound switch like every other cue: Off is quiet.
TEST(HelpWindow, OkPlaysTheClosingTuneOnlyWithSoundOn) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        Game g;
        g.app.state.set_sound(sound);
        g.open_help(0);
        // Drains the sounds played while the window opened, so that only what the OK click plays
        // is compared.
        g.host.take_sounds();
        {
            Desktop::EventScope scope {g.desktop};
            g.app.definitions_form->find("ok_button")->click();
        }
        EXPECT_EQ(g.host.take_sounds(),
                  sound ? std::vector<std::string> {"Musica.wav"} : std::vector<std::string> {});
        EXPECT_FALSE(g.app.definitions_form->loaded());
    }
}

TEST(HelpWindow, MissingDocumentShowsANoticeNamingIt) {
    Game game;
    // The file is removed after construction, because the constructor always writes all four
    // documents.
    fs::remove(game.dir / documents[2]);
    game.open_help(2);
    // Only requires that the missing file's name appears somewhere in the notice.
    EXPECT_NE(game.box(2).text().find(documents[2]), std::string::npos);
}

TEST(HelpWindow, ADocumentThatCannotBeReadShowsWhyInTheWindow) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::string notice;
    };
    const std::string name = documents[1];
    auto write = [](const fs::path& file, std::string_view bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Each case spoils the scoring document (topic 1) in a different way. In every case the window
    // and its box must stay visible and show the exact notice.
    const Case cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); },
         "This page could not be found: " + name},
        {"a folder in its place",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         "This page cannot be read: " + name + " is a folder, not a file."},
        {"empty", [&](const fs::path& f) { write(f, ""); }, "This page is empty: " + name},
        {"no RTF", [&](const fs::path& f) { write(f, "\x89PNG\r\n"); },
         "This page is damaged: " + name + " is not a rich-text (RTF) document."},
        {"RTF without text", [&](const fs::path& f) { write(f, "{\\rtf1{\\fonttbl"); },
         "This page is damaged: " + name + " holds no text."},
    };
    for (const Case& c : cases) {
        Game game;
        c.spoil(game.dir / name);
        game.open_help(1);
        EXPECT_TRUE(game.app.definitions_form->visible()) << c.what;
        EXPECT_TRUE(game.box(1).visible()) << c.what;
        EXPECT_EQ(game.box(1).text(), c.notice) << c.what;
    }
}

TEST(HelpWindow, ReadsEachDocumentOnceARun) {
    Game game;
    // A document that could not be read is tried again at the next opening ...
    fs::rename(game.dir / documents[3], game.dir / "away.rtf");
    game.open_help(3);
    EXPECT_NE(game.box(3).text().find("could not be found"), std::string::npos);
    game.close_help();
    fs::rename(game.dir / "away.rtf", game.dir / documents[3]);
    // This second opening finds the restored file and shows its real text, so the failed read was
    // not kept.
    game.open_help(3);
    EXPECT_EQ(game.box(3).text(), page_texts[3]);
    game.close_help();
    // ... but one read once is kept while the game runs.
    std::ofstream(game.dir / documents[0]) << "{\\rtf1\\ansi Changed}";
    game.open_help(0);
    EXPECT_EQ(game.box(0).text(), page_texts[0]);
}

} // namespace
} // namespace cosmo
