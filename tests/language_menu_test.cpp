// Settings > Language on a game window: the shipped languages in their own
// names, a switch that reads the language's content and shows the window
// again in it, and a language that cannot be loaded changing nothing.
#include "platform/translation.h"
#include "solarez_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cosmo::testing {
namespace {

// Two languages, the second with a few texts and a load that can be made to fail.
class FakeTranslations : public Translations {
  public:
    // Outside xx every text passes through unchanged; in xx a (context, source) pair found in
    // texts_ is translated, so ("MatchingWindow", "Level %1") becomes "Xevel %1", and any other
    // pair falls back to its source.
    std::string translate(const char* context, const char* source) const override {
        if (code_ != "xx") return source;
        const auto found = texts_.find({context, source});
        return found == texts_.end() ? std::string {source} : found->second;
    }
    std::string language() const override { return code_; }
    std::vector<Language> languages() const override { return {{"en", "English"}, {"xx", "Xish"}}; }
    // Fails for xx while broken and for any code but en or xx; code_ changes only on success, so a
    // failed load keeps the current language.
    bool load(const std::string& code) override {
        if (code == "xx" && broken) return false;
        if (code != "en" && code != "xx") return false;
        code_ = code;
        return true;
    }
    bool broken = false;

  private:
    std::string code_ = "en";
    std::map<std::pair<std::string, std::string>, std::string> texts_ {
        {{"LanguageMenu", "Language"}, "Xanguage"}, {{"MatchingWindow", "Level %1"}, "Xevel %1"}};
};

MenuItem& menu(SolarezRun& w, const char* name, int index = -1) {
    return w.get<MenuItem>(name, index);
}

// Choosing Xish must load the language, rebuild the window's texts in it and read the catalogue
// from the xx folder, with no message raised.
TEST(LanguageMenu, SwitchesTheWindowAndItsContent) {
    SolarezRun w {1, 0};
    FakeTranslations translations;
    w.host.use_translations(translations);
    // The language's own catalogue: the first subject renamed.
    std::filesystem::create_directories(w.folder.path("xx"));
    std::ifstream english {w.folder.path("solar4z_numb.txt"), std::ios::binary};
    std::string text {std::istreambuf_iterator<char>(english), {}};
    // "Gravity$" has 8 characters, so exactly that token is swapped, the $ kept.
    text.replace(text.find("Gravity$"), 8, "Xravity$");
    std::ofstream {w.folder.path("xx/solar4z_numb.txt"), std::ios::binary} << text;
    {
        // The window is unloaded and loaded again so its menus and labels are built with the fake
        // translations installed.
        Desktop::EventScope scope {w.desktop};
        w.app.state.leaving_by_program = true;
        w.win().unload();
        w.win().load();
    }
    EXPECT_EQ(menu(w, "language_choice_menu", 0).caption(), "English");
    EXPECT_EQ(menu(w, "language_choice_menu", 1).caption(), "Xish");
    EXPECT_TRUE(menu(w, "language_choice_menu", 0).checked());
    EXPECT_EQ(w.caption("game_level_label"), "Level 1");

    w.click(menu(w, "language_choice_menu", 1));
    EXPECT_EQ(w.host.language(), "xx");
    EXPECT_TRUE(w.win().loaded());
    EXPECT_EQ(menu(w, "language_menu").caption(), "Xanguage");
    EXPECT_TRUE(menu(w, "language_choice_menu", 1).checked());
    EXPECT_EQ(w.caption("game_level_label"), "Xevel 1");
    // The renamed subject, read from the xx copy, comes back in upper case.
    EXPECT_EQ(w.app.state.catalogue.subject_names[1], "XRAVITY");
    EXPECT_TRUE(w.host.take_messages().empty());
}

// With the load broken, choosing Xish keeps language, labels and catalogue as they were and raises
// one message saying it cannot be loaded.
TEST(LanguageMenu, ALanguageThatCannotBeLoadedChangesNothing) {
    SolarezRun w {1, 0};
    FakeTranslations translations;
    translations.broken = true;
    w.host.use_translations(translations);
    {
        Desktop::EventScope scope {w.desktop};
        w.app.state.leaving_by_program = true;
        w.win().unload();
        w.win().load();
    }
    const std::string first_name = w.app.state.catalogue.subject_names[1];
    // Drains messages from the reload so only the switch's are counted.
    w.host.take_messages();
    w.click(menu(w, "language_choice_menu", 1));
    EXPECT_EQ(w.host.language(), "en");
    EXPECT_EQ(w.caption("game_level_label"), "Level 1");
    EXPECT_EQ(w.app.state.catalogue.subject_names[1], first_name);
    const auto shown = w.host.take_messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].request.prompt.find("cannot be loaded"), std::string::npos);
}

} // namespace
} // namespace cosmo::testing
