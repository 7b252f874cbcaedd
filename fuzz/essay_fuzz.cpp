// Feeds arbitrary bytes to the essay reader: every sentence that the cutting
// rules give must be found at its place in the joined text, and a clue
// beyond the essay must mark nothing.

#include "content/essay.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const cosmo::Essay essay = cosmo::cut_essay(text);
    if (essay.paragraph_count < 1 ||
        essay.paragraphs.size() != static_cast<std::size_t>(essay.paragraph_count) + 1)
        std::abort();
    const std::string joined = cosmo::joined_text(essay);
    std::size_t kept = 0;
    for (char ch : text)
        kept += ch != '\r' && ch != '\n';
    if (joined.size() != kept + 4 * static_cast<std::size_t>(essay.paragraph_count - 1))
        std::abort();

    for (int p = 0; p <= essay.paragraph_count + 1; ++p) {
        const bool exists = p >= 1 && p <= essay.paragraph_count;
        const auto sentences =
            exists ? cosmo::cut_sentences(essay.paragraphs[p]) : std::vector<std::string> {};
        for (int s = 0; s <= static_cast<int>(sentences.size()) + 1; ++s) {
            const cosmo::ClueSpan span = cosmo::locate_clue_sentence(essay, p, s);
            if (span.start < 0 || span.length < 0 ||
                static_cast<std::size_t>(span.start) + static_cast<std::size_t>(span.length) >
                    joined.size())
                std::abort();
            const bool real = exists && s >= 1 && s <= static_cast<int>(sentences.size());
            if (!real && span.length != 0) std::abort();
            if (real && joined.compare(static_cast<std::size_t>(span.start),
                                       static_cast<std::size_t>(span.length),
                                       sentences[static_cast<std::size_t>(s - 1)]) != 0)
                std::abort();
        }
    }
    return 0;
}
