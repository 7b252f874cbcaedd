// The voices of the game's languages, called directly: English keeps flite,
// every other language is spoken by espeak-ng, Spanish accents are read as
// letters of the word (UTF-8), and a language without a voice is told apart
// from an engine that fails.
#include "platform/qt/speech/espeak_voice.h"
#include "platform/qt/speech/flite_voice.h"
#include "platform/qt/speech/piece_synthesis.h"
#include "platform/qt/speech/voice_choice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace cosmo::test {
namespace {

// A sentence with every kind of Spanish letter the game's texts use, and the
// same sentence without its accents.
constexpr char spanish[] =
    "Júpiter, la Vía Láctea y la Nebulosa de Orión están muy lejos; el ñandú no.";
constexpr char spanish_unaccented[] =
    "Jupiter, la Via Lactea y la Nebulosa de Orion estan muy lejos; el nandu no.";
// A code no engine has a voice for (Klingon).
constexpr char unspoken_language[] = "tlh";

// Whether the installed espeak-ng data has Spanish, found from its files,
// not from the code under test.
bool espeak_has_spanish() {
    espeak_ng_InitializePath(nullptr);
    const char* data = nullptr;
    espeak_Info(&data);
    return data && std::filesystem::exists(std::filesystem::path(data) / "es_dict");
}

#define REQUIRE_SPANISH()                                                                          \
    if (!espeak_has_spanish())                                                                     \
    GTEST_SKIP() << "espeak-ng-data has no Spanish (scripts/setup.sh installs it)"

double characters(const std::string& utf8) {
    double count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

TEST(SpokenLanguages, EachLanguageGetsItsEngine) {
    REQUIRE_SPANISH();
    struct Case {
        const char* language;
        bool flite;
        bool espeak;
        VoiceProblem problem;
    };
    for (const Case c : {
             Case {"en", true, false, VoiceProblem::none},
             Case {"en-GB", true, false, VoiceProblem::none},
             Case {"", true, false, VoiceProblem::none},
             Case {"es", false, true, VoiceProblem::none},
             Case {"pt-BR", false, true, VoiceProblem::none},
             Case {unspoken_language, false, false, VoiceProblem::language_not_spoken},
         }) {
        const ChosenVoice chosen = choose_voice(c.language);
        EXPECT_EQ(chosen.problem, c.problem) << c.language;
        EXPECT_EQ(dynamic_cast<FliteVoice*>(chosen.voice.get()) != nullptr, c.flite) << c.language;
        EXPECT_EQ(dynamic_cast<EspeakVoice*>(chosen.voice.get()) != nullptr, c.espeak)
            << c.language;
    }
}

TEST(SpokenLanguages, ASpanishSentenceIsSpokenWholeWithItsAccentsAsLetters) {
    REQUIRE_SPANISH();
    EspeakVoice voice {"es"};
    ASSERT_TRUE(voice.engine_started());
    ASSERT_TRUE(voice.has_language());
    const Pcm sound = voice.synthesize(spanish);
    ASSERT_GT(sound.rate, 0);
    // Speech runs at some 10 to 20 characters a second; a cut-off or a
    // sentence spelt out letter by letter falls outside.
    const double per_character = sound.seconds() / characters(spanish);
    std::printf("Spanish sentence: %.2f s for %.0f characters at %d Hz\n", sound.seconds(),
                characters(spanish), sound.rate);
    EXPECT_GT(per_character, 0.03);
    EXPECT_LT(per_character, 0.12);
    // Read as UTF-8, an accent only moves the stress, and the sentence is as
    // long as without accents. Read as 8-bit text, each accented letter turns
    // into two symbols that are named aloud, and the sound nearly doubles.
    const Pcm plain = voice.synthesize(spanish_unaccented);
    EXPECT_NEAR(sound.seconds(), plain.seconds(), 0.15 * plain.seconds());
}

TEST(SpokenLanguages, ALanguageWithoutAVoiceIsToldApartAndSpeaksNothing) {
    EspeakVoice voice {unspoken_language};
    ASSERT_TRUE(voice.engine_started()) << "espeak-ng itself must start";
    EXPECT_FALSE(voice.has_language());
    EXPECT_TRUE(voice.synthesize("Hello").samples.empty());

    // The reading goes on to its end with every piece empty (skipped), and
    // the reason is there for the speaker button.
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::size_t> empty_pieces;
    PieceSynthesis synthesis {[&](std::uint64_t, std::size_t index, Pcm sound) {
                                  std::lock_guard lock {mutex};
                                  if (sound.samples.empty()) empty_pieces.push_back(index);
                                  done.notify_all();
                              },
                              unspoken_language};
    EXPECT_EQ(synthesis.voice_problem(), VoiceProblem::none)
        << "nothing is loaded before a reading";
    synthesis.start(1, {"One.", "Two."});
    std::unique_lock lock {mutex};
    ASSERT_TRUE(
        done.wait_for(lock, std::chrono::seconds(30), [&] { return empty_pieces.size() == 2; }));
    EXPECT_EQ(empty_pieces, (std::vector<std::size_t> {0, 1}));
    EXPECT_EQ(synthesis.voice_problem(), VoiceProblem::language_not_spoken);
}

TEST(SpokenLanguages, TwoLanguagesSpokenAtOnceKeepTheirOwnVoices) {
    REQUIRE_SPANISH();
    // espeak-ng has one voice at a time for the whole process: two threads
    // speaking two languages must each get what their language makes alone.
    // New threads each round: the engine's reads past the end of "lejos"
    // crashed one run in four on a new thread's stack.
    const std::string german = "Die Milchstraße ist eine Galaxie mit vielen Sternen.";
    EspeakVoice es {"es"};
    EspeakVoice de {"de"};
    ASSERT_TRUE(de.has_language());
    const double spanish_alone = es.synthesize(spanish).seconds();
    const double german_alone = de.synthesize(german).seconds();
    double spanish_together = 0;
    double german_together = 0;
    for (int round = 0; round < 20; ++round) {
        std::thread first {[&] { spanish_together = es.synthesize(spanish).seconds(); }};
        std::thread second {[&] { german_together = de.synthesize(german).seconds(); }};
        first.join();
        second.join();
        EXPECT_NEAR(spanish_together, spanish_alone, 0.05 * spanish_alone) << "round " << round;
        EXPECT_NEAR(german_together, german_alone, 0.05 * german_alone) << "round " << round;
    }
}

} // namespace
} // namespace cosmo::test
