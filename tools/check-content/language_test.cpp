// The content check in a language other than English: the Spanish syllable
// count and reading formula, the Spanish give-away and picture checks, which
// language a folder holds, and the English files a language folder falls
// back to.

#include "content_check.h"
#include "give_away.h"
#include "latin_text.h"
#include "picture_descriptions_check.h"

#include "content/picture_descriptions.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace cosmo::content_check {
namespace {

namespace fs = std::filesystem;
using cosmo::testing::TempFolder;

// Test texts are written in UTF-8; the content is Windows-1252.
std::string cp(const char* utf8) {
    return utf8_to_windows_1252(utf8);
}

std::string all(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults)
        out += windows_1252_to_utf8(describe(f)) + "\n";
    return out;
}

TEST(SpanishReadingLevel, CountsSyllablesWithDiphthongsAndHiatus) {
    const std::pair<const char*, int> cases[] = {
        {"murciélago", 4},                // ié is one syllable
        {"guitarra", 3},                  // the u of "gui" is silent
        {"aéreo", 4},                     // two strong vowels side by side part
        {"ciudad", 2},                    // two weak vowels join
        {"Júpiter", 3},    {"Vía", 2},    // the accent on í breaks the diphthong
        {"quásar", 2},     {"cuásar", 2}, // "quá" keeps its u: no e or i follows
        {"rey", 1},                       // y ending a word is a vowel
        {"y", 1},          {"mayo", 2},   // y before a vowel is a consonant
        {"pingüino", 3},                  // ü is spoken
        {"que", 1},        {"Guerra", 2}, {"oído", 3},
        {"estrella", 3},   {"sol", 1},    {"ESTRELLAS", 3},
    };
    for (const auto& [word, count] : cases)
        EXPECT_EQ(spanish_syllables(cp(word)), count) << word;
}

TEST(SpanishReadingLevel, ScoresWithTheFernandezHuertaFormula) {
    struct Case {
        const char* text;
        int words;
        int sentences;
        int syllables;
    };
    const Case cases[] = {
        // La ca-sa es ro-ja. El sol sa-le.
        {"La casa es roja. El sol sale.", 7, 2, 10},
        // ¿Qué es un cuá-sar? Un nú-cle-o muy bri-llan-te.
        {"¿Qué es un cuásar? Un núcleo muy brillante.", 8, 2, 13},
        // Ju-pi-ter; 2,5 is two words without syllables to count.
        {"Júpiter mide 2,5 veces más.", 6, 1, 8},
    };
    for (const auto& c : cases) {
        int words = -1;
        int sentences = -1;
        const double want =
            206.84 - 0.60 * 100.0 * c.syllables / c.words - 1.02 * 100.0 * c.sentences / c.words;
        EXPECT_NEAR(fernandez_huerta_score(cp(c.text), &words, &sentences), want, 0.005) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
        EXPECT_EQ(sentences, c.sentences) << c.text;
    }
    EXPECT_EQ(fernandez_huerta_score(""), 0);
}

TEST(SpanishReadingLevel, LimitsMatchTheEnglishGrades) {
    // Grade 9 at most for an essay is a score of 60 at least; a median of
    // grade 7.5 at most is 70 at least.
    EXPECT_TRUE(essay_reads_easily(ReadingFormula::fernandez_huerta, 60.0));
    EXPECT_FALSE(essay_reads_easily(ReadingFormula::fernandez_huerta, 59.9));
    EXPECT_TRUE(median_reads_easily(ReadingFormula::fernandez_huerta, 70.0));
    EXPECT_FALSE(median_reads_easily(ReadingFormula::fernandez_huerta, 69.9));
    EXPECT_TRUE(essay_reads_easily(ReadingFormula::flesch_kincaid, 9.0));
    EXPECT_FALSE(essay_reads_easily(ReadingFormula::flesch_kincaid, 9.1));
}

TEST(Language, IsTheFolderNameOrEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"data/es", "es"}, {"data/es/", "es"},      {"es", "es"},      {"data", "en"},
        {"data/", "en"},   {"build/content", "en"}, {"data/fr", "en"},
    };
    for (const auto& [folder, code] : cases)
        EXPECT_EQ(language_of_folder(folder).code, code) << folder;
    EXPECT_EQ(language_for("es"), &spanish());
    EXPECT_EQ(language_for("xx"), nullptr);
}

TEST(Language, SpanishNameWordsLeaveArticlesFillersAndSharedWords) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"La Luna", {"luna"}},
        {"Estrella de neutrones", {"neutrones"}},
        {"La Vía Láctea", {"láctea"}},
        {"Gigante roja", {}},
        {"Viajes espaciales", {"viajes"}},
        {"Cometa Halley", {"halley"}},
        {"Cometas", {"cometas"}},
        {"El Big Bang", {"bang"}},
    };
    for (const auto& [name, want] : cases) {
        std::vector<std::string> expected;
        for (const char* w : want)
            expected.push_back(cp(w));
        EXPECT_EQ(forbidden_words(cp(name), spanish()), expected) << name;
    }
}

TEST(Language, SpanishGiveAwayCatchesEveryFormOfANameWord) {
    const std::vector<StandIn> stand_ins = {{cp("Marte"), cp("planeta rojo"), 1},
                                            {cp("Meteoros"), cp("estrella fugaz"), 2}};
    struct Case {
        const char* subject;
        const char* text;
        const char* found; // "" for nothing
    };
    const Case cases[] = {
        {"Marte", "Es el planeta rojo.", "the stand-in \"planeta rojo\""},
        {"Marte", "Los planetas rojos del cielo.", "the stand-in \"planeta rojo\""},
        {"Marte", "Marte tiene dos lunas.", "the word \"marte\""},
        {"Asteroides", "Un asteroide chocó.", "the word \"asteroide\""},
        {"Meteoritos", "Este meteorito es de hierro.", "the word \"meteorito\""},
        {"Estrella de neutrones", "Está hecha de neutrón puro.", "the word \"neutrón\""},
        {"Telescopios", "Galileo usó un telescopio.", "the word \"telescopio\""},
        {"Viajes espaciales", "Fue un viaje largo.", "the word \"viaje\""},
        // Words shared by several names are allowed.
        {"Cometa Halley", "Este cometa vuelve cada 76 años.", ""},
        {"Gigante roja", "Esta estrella gigante se hincha.", ""},
        {"Meteoros", "Una estrella brilla.", ""},
        {"Marte", "Tiene un volcán enorme.", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windows_1252_to_utf8(give_away(cp(c.text), cp(c.subject), stand_ins, spanish())),
                  c.found)
            << c.subject << ": " << c.text;
}

// The delivered content: the English in the root, the Spanish in es/.
class SpanishFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder.path("es"));
        for (const auto& entry : fs::directory_iterator(COSMOLARK_CONTENT_DIR))
            if (entry.path().extension() == ".txt" && entry.path().filename() != "cosmolark.txt")
                fs::copy_file(entry.path(), folder.path(entry.path().filename().string()));
        for (const auto& entry : fs::directory_iterator(fs::path(COSMOLARK_CONTENT_DIR) / "es"))
            if (entry.path().extension() == ".txt")
                fs::copy_file(entry.path(), folder.path("es/" + entry.path().filename().string()));
        options.stand_ins = fs::path(COSMOLARK_CHECK_CONTENT_DIR) / "es" / "stand_ins.txt";
        options.allowed_clues = fs::path(COSMOLARK_CHECK_CONTENT_DIR) / "es" / "allowed_clues.txt";
    }

    // Rewrites a file of the Spanish folder, given and taken as UTF-8.
    void edit(const std::string& name, const std::function<std::string(std::string)>& change,
              bool utf8_file = false) {
        const std::string file = "es/" + name;
        const std::string text = folder.read(file);
        const std::string changed = change(utf8_file ? text : windows_1252_to_utf8(text));
        folder.write(file, utf8_file ? changed : utf8_to_windows_1252(changed));
    }

    std::vector<Fault> check() const { return check_content(folder.path("es"), options); }

    TempFolder folder;
    CheckOptions options;
};

TEST_F(SpanishFolder, PassesAsDelivered) {
    EXPECT_EQ(all(check()), "");
}

TEST_F(SpanishFolder, ReportsAClueThatNamesItsSubject) {
    // Mars's first clue said the way everybody calls the planet.
    edit(catalogue_file, [](std::string text) {
        const std::size_t header = text.find("Marte$\r\n");
        const std::size_t first = header + 8;
        return text.replace(first + 4, text.find("\r\n", first) - first - 4, "Es el planeta rojo.");
    });
    const std::string faults = all(check());
    EXPECT_NE(faults.find("the clue names its subject with the stand-in \"planeta rojo\""),
              std::string::npos)
        << faults;
}

TEST_F(SpanishFolder, ReportsAPictureDescriptionThatNamesASubject) {
    edit(
        picture_descriptions_file,
        [](std::string text) {
            const std::size_t at = text.find("12,\"");
            return text.insert(at + 4, "Júpiter se ve al fondo. ");
        },
        true);
    const std::string faults = all(check());
    EXPECT_NE(faults.find("names Júpiter (\"júpiter\")"), std::string::npos) << faults;
}

TEST_F(SpanishFolder, ReportsAnEssayBelowTheReadingLimit) {
    // One long sentence of long words, repeated: a hard essay.
    edit("a7.txt", [](std::string text) {
        const std::string hard = " Extraordinariamente, la composición atmosférica "
                                 "correspondiente manifiesta características "
                                 "significativamente contradictorias.";
        const std::size_t end = text.find("\r\n");
        for (int i = 0; i < 12; ++i)
            text.insert(end, hard);
        return text;
    });
    const std::string faults = all(check());
    EXPECT_NE(faults.find("a7.txt:0: the essay's Fernandez-Huerta score is"), std::string::npos)
        << faults;
}

TEST_F(SpanishFolder, FallsBackToTheEnglishFileOfAMissingOne) {
    fs::remove(folder.path(std::string("es/") + picture_descriptions_file));
    EXPECT_EQ(all(check()), "");

    // A missing essay is the English one, measured by the English formula;
    // the Spanish clues then no longer match its sentences.
    fs::remove(folder.path("es/a5.txt"));
    const ContentReport report = check_content_report(folder.path("es"), options);
    EXPECT_TRUE(report.fell_back[4]);
    EXPECT_FALSE(report.fell_back[5]);
    EXPECT_EQ(report.levels[4].formula, ReadingFormula::flesch_kincaid);
    EXPECT_EQ(report.levels[5].formula, ReadingFormula::fernandez_huerta);
    const std::string faults = all(report.faults);
    EXPECT_EQ(faults.find("missing"), std::string::npos) << faults;
    EXPECT_NE(faults.find("content words with paragraph 1, sentence 2: \"It is about 4,880"),
              std::string::npos)
        << faults;

    // With the English file gone too, the file is missing.
    fs::remove(folder.path(picture_descriptions_file));
    EXPECT_NE(all(check()).find(std::string(picture_descriptions_file) +
                                ":0: the picture descriptions are missing"),
              std::string::npos);
}

TEST_F(SpanishFolder, TheLanguageOptionOverridesTheFolderName) {
    // Checked as English, the Spanish subject names are wrong.
    options.language = &english();
    options.stand_ins.clear();
    options.allowed_clues.clear();
    EXPECT_NE(all(check()).find("subject 1 is \"GRAVEDAD\" but must be \"GRAVITY\""),
              std::string::npos);
}

} // namespace
} // namespace cosmo::content_check
