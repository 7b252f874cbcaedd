// The language a run speaks, the filling of translated patterns, and where a
// language's content files are read from.
#include "platform/content_files.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cosmo {
namespace {

// Each case fills a pattern where %N takes the Nth value, counting from 1, while a % with no digit
// after it, or a %N with no Nth value, stays as written.
TEST(Fill, PutsValuesWhereThePatternWantsThem) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    const Case cases[] = {
        {"Score %1. Total Score %2.", {"20", "140"}, "Score 20. Total Score 140."},
        // A language may want the values in another order.
        {"Total %2, ronda %1", {"20", "140"}, "Total 140, ronda 20"},
        {"100 % correct %1", {"!"}, "100 % correct !"},
        {"%3 has no value", {"a"}, "%3 has no value"},
        {"ends with %", {}, "ends with %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& v = c.values;
        std::string got;
        // fill is called with a braced list, so a case's values are spelled out by count; only
        // zero, one or two values are handled, and a case with three would leave got empty and
        // fail.
        if (v.empty()) got = fill(c.pattern, {});
        if (v.size() == 1) got = fill(c.pattern, {v[0]});
        if (v.size() == 2) got = fill(c.pattern, {v[0], v[1]});
        EXPECT_EQ(got, c.expected) << c.pattern;
    }
}

TEST(Fill, ContentNamesInATranslatedPatternComeOutInOneEncoding) {
    const std::string jupiter_cp1252 = "J\xFApiter";       // as the Spanish catalogue holds it
    const std::string score_utf8 = "Puntuaci\xC3\xB3n %2"; // as a translation gives it
    // The pattern already holds UTF-8, so the Windows-1252 value is re-encoded to match: byte FA
    // comes out as C3 BA.
    EXPECT_EQ(fill("%1. " + score_utf8, {jupiter_cp1252, "10"}),
              "J\xC3\xBApiter. Puntuaci\xC3\xB3n 10");
    // English patterns keep a Windows-1252 name as it is.
    EXPECT_EQ(fill("Goodbye, %1!!!", {"Jos\xE9"}), "Goodbye, Jos\xE9!!!");
}

TEST(UpperCaseLetters, AccentedNamesInEitherEncoding) {
    // In Windows-1252 the accented lower-case letters sit 0x20 above their capitals, so FA becomes
    // DA; the UTF-8 ó (C3 B3) becomes Ó (C3 93), with the lead byte kept.
    EXPECT_EQ(upper_case_letters("J\xFApiter"), "J\xDAPITER");
    EXPECT_EQ(upper_case_letters("Plut\xC3\xB3n"), "PLUT\xC3\x93N");
    EXPECT_EQ(upper_case_letters("Nebulosa de Ori\xF3n"), "NEBULOSA DE ORI\xD3N");
    // F7 lies among the lower-case accented letters, yet moving it down by 0x20 would give D7, the
    // multiplication sign.
    EXPECT_EQ(upper_case_letters("2 \xF7 1"), "2 \xF7 1"); // the division sign is no letter
    EXPECT_EQ(upper_case_letters("The Milky Way"), "THE MILKY WAY");
}

// The expected order is --lang first, then the language remembered from Settings, then LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, with English when nothing shipped matches.
TEST(ChooseLanguage, CommandLineThenChoiceThenDesktop) {
    const std::vector<std::string> shipped {"en", "es"};
    struct Case {
        LanguageWishes wishes;
        const char* expected;
        const char* why;
    };
    // Builds wishes from the four desktop variables only, leaving command_line and remembered at
    // their defaults.
    auto desktop = [](const char* language, const char* lc_all, const char* lc_messages,
                      const char* lang) {
        LanguageWishes w;
        w.language_variable = language;
        w.lc_all = lc_all;
        w.lc_messages = lc_messages;
        w.lang = lang;
        return w;
    };
    LanguageWishes asked = desktop("", "", "", "en_GB.UTF-8");
    asked.command_line = "es";
    LanguageWishes remembered = desktop("", "", "", "en_US.UTF-8");
    remembered.remembered = "es";
    LanguageWishes overridden = desktop("", "", "", "es_ES.UTF-8");
    overridden.remembered = "es";
    overridden.command_line = "en";
    LanguageWishes gone = desktop("", "", "", "en_US.UTF-8");
    gone.remembered = "fr"; // chosen when French was installed, since removed
    const Case cases[] = {
        {desktop("", "", "", ""), "en", "nothing set"},
        {desktop("", "", "", "C.UTF-8"), "en", "the plain locale"},
        {desktop("", "", "", "es_MX.UTF-8"), "es", "a Spanish desktop"},
        {desktop("", "", "", "es"), "es", "a bare language"},
        {desktop("", "", "", "es_ES@euro"), "es", "with a modifier"},
        {desktop("", "", "", "fr_FR.UTF-8"), "en", "a language not shipped"},
        {desktop("", "es_AR.UTF-8", "", "en_US.UTF-8"), "es", "LC_ALL wins over LANG"},
        {desktop("", "", "es_CL.UTF-8", "en_US.UTF-8"), "es", "LC_MESSAGES wins over LANG"},
        {desktop("", "en_US.UTF-8", "es_CL.UTF-8", ""), "en", "LC_ALL wins over LC_MESSAGES"},
        {desktop("fr:es:en", "", "", "en_US.UTF-8"), "es", "LANGUAGE's first shipped entry"},
        {desktop("es", "", "", "C"), "en", "LANGUAGE is not followed in the C locale"},
        {asked, "es", "--lang"},
        {remembered, "es", "the choice in Settings beats the desktop"},
        {overridden, "en", "--lang beats the choice"},
        {gone, "en", "a remembered language no longer shipped"},
    };
    // The why text is printed on a failure, so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(choose_language(c.wishes, shipped), c.expected) << c.why;
}

TEST(ContentFile, ALanguageFallsBackToTheEnglishFileItLacks) {
    namespace fs = std::filesystem;
    // The folder is cleared first, so files left by an earlier run that stopped midway cannot
    // change the results.
    const fs::path folder = fs::temp_directory_path() / "cosmolark_content_file_test";
    fs::remove_all(folder);
    fs::create_directories(folder / "es");
    std::ofstream(folder / "a1.txt") << "English";
    std::ofstream(folder / "a2.txt") << "English";
    std::ofstream(folder / "es" / "a1.txt") << "Spanish";
    fs::create_directories(folder / "es" / "a3.txt"); // a folder is no file
    const fs::path before = fs::current_path();
    // content_file gives relative paths such as es/a1.txt, so the checks only find the files while
    // the working folder is the test folder.
    fs::current_path(folder);
    EXPECT_EQ(content_file("es", "a1.txt"), "es/a1.txt");
    EXPECT_EQ(content_file("es", "a2.txt"), "a2.txt");
    EXPECT_EQ(content_file("es", "a3.txt"), "a3.txt");
    EXPECT_EQ(content_file("en", "a1.txt"), "a1.txt");
    // An empty language reads the top-level English file, just as en does.
    EXPECT_EQ(content_file("", "a1.txt"), "a1.txt");
    // EXPECT_EQ does not stop the test, so the working folder is restored even when a check fails.
    fs::current_path(before);
    fs::remove_all(folder);
}

} // namespace
} // namespace cosmo
