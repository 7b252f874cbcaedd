// How a text is cut into the pieces it is read aloud in.
#include "platform/speech_pieces.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cosmo::test {
namespace {

using Pieces = std::vector<std::string>;

TEST(SpeechPieces, CutsAtSentencesLinesAndPausesOfLongSentences) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t max_words;
        Pieces pieces;
    };
    const Case cases[] = {
        {"sentences", "Mars is red. Is it cold? Yes!", 24, {"Mars is red.", "Is it cold?", "Yes!"}},
        {"a closing quote after the stop",
         "He said \"go.\" Then he went.",
         24,
         {"He said \"go.\"", "Then he went."}},
        {"a decimal point is no stop", "It is 3.5 times larger.", 24, {"It is 3.5 times larger."}},
        {"a line break ends a piece",
         "Gravity\nIt pulls.\n\nIt holds",
         24,
         {"Gravity", "It pulls.", "It holds"}},
        {"a long sentence at its commas",
         "one two three, four five six seven, eight nine",
         6,
         {"one two three,", "four five six seven,", "eight nine"}},
        {"a comma too early is no cut",
         "one, two three four five six seven",
         6,
         {"one, two three four five six", "seven"}},
        {"no pause at all: at the limit", "a b c d e f g", 3, {"a b c", "d e f", "g"}},
        {"white space is one space", "  Deep\tspace   is  cold.  ", 24, {"Deep space is cold."}},
        {"nothing to say", " ... \n -- \n", 24, {}},
        {"empty", "", 24, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech_pieces(c.text, c.max_words), c.pieces) << c.name;
}

TEST(SpeechPieces, KeepEveryWordOfALongTextInOrder) {
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "word" + std::to_string(i) + (i % 7 == 6 ? ", " : i % 40 == 39 ? ". " : " ");
    std::string joined;
    for (const std::string& piece : speech_pieces(text)) {
        std::istringstream words(piece);
        std::size_t count = 0;
        for (std::string w; words >> w;)
            ++count;
        EXPECT_LE(count, 24u) << piece;
        joined += piece + " ";
    }
    joined.pop_back();
    text.pop_back();
    EXPECT_EQ(joined, text);
}

} // namespace
} // namespace cosmo::test
