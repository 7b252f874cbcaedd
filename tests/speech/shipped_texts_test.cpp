// Every text the game reads aloud, spoken by the engine into a buffer (no
// audio device): each clue, bonus line and essay of the shipped content, cut
// into pieces as the game cuts it, gives sound of a plausible length for
// every piece. The texts are dealt into groups that gtest's sharding spreads
// over the processes CTest runs side by side.
#include "content/catalogue.h"
#include "content/essay.h"
#include "platform/qt/speech/flite_voice.h"
#include "platform/speech_pieces.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace cosmo::test {
namespace {

constexpr int group_count = 16;
// A word takes at least 40 ms; more than two seconds means the engine babbles.
constexpr double min_seconds_per_word = 0.04;
constexpr double max_seconds_per_word = 2.0;

struct ShippedText {
    std::string name;
    std::string text;
};

std::string content_path(const std::string& file) {
    return std::string(COSMOLARK_CONTENT_DIR) + "/" + file;
}

const std::vector<ShippedText>& shipped_texts() {
    static const std::vector<ShippedText> texts = [] {
        std::vector<ShippedText> all;
        Catalogue catalogue;
        load_category_tables(catalogue);
        if (!load_catalogue(catalogue, content_path("solar4z_numb.txt"))) return all;
        for (int s = 1; s <= catalogue.subject_count; ++s) {
            const std::string subject = "subject " + std::to_string(s);
            for (int i = 1; i <= catalogue.subject_item_count[s]; ++i)
                all.push_back({subject + " clue " + std::to_string(i), catalogue.item_texts[s][i]});
            all.push_back({subject + " bonus question", catalogue.subject_extra_1[s]});
            all.push_back({subject + " bonus explanation", catalogue.subject_extra_2[s]});
            const Essay essay = read_essay_file(content_path(essay_file_name(s)));
            if (essay.found) all.push_back({subject + " essay", joined_text(essay)});
        }
        return all;
    }();
    return texts;
}

std::size_t word_count(const std::string& text) {
    std::istringstream in(text);
    std::size_t count = 0;
    for (std::string word; in >> word;)
        for (char c : word)
            if (std::isalnum(static_cast<unsigned char>(c))) {
                ++count;
                break;
            }
    return count;
}

TEST(ShippedTexts, AreAllThere) {
    std::size_t essays = 0;
    for (const ShippedText& t : shipped_texts())
        if (t.name.ends_with("essay")) ++essays;
    EXPECT_EQ(essays, 38u);
    EXPECT_GE(shipped_texts().size(), 402u + 38u);
}

class ShippedTextGroup : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTextGroup, EveryPieceIsSpokenAtAPlausibleLength) {
    FliteVoice voice;
    ASSERT_TRUE(voice.loaded());
    const auto& texts = shipped_texts();
    for (std::size_t t = static_cast<std::size_t>(GetParam()); t < texts.size(); t += group_count) {
        const std::vector<std::string> pieces = speech_pieces(texts[t].text);
        EXPECT_FALSE(pieces.empty()) << texts[t].name << " has nothing to say";
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Pcm sound = voice.synthesize(pieces[p]);
            const double words = double(word_count(pieces[p]));
            EXPECT_GE(sound.seconds(), words * min_seconds_per_word)
                << texts[t].name << ", piece " << p + 1 << ": \"" << pieces[p] << "\"";
            EXPECT_LE(sound.seconds(), words * max_seconds_per_word + 1.0)
                << texts[t].name << ", piece " << p + 1 << ": \"" << pieces[p] << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTexts, ShippedTextGroup, ::testing::Range(0, group_count));

} // namespace
} // namespace cosmo::test
