/*
 * Checks a game content folder and collects every fault it finds. The folder holds a catalogue of
 * subjects with their clue items, one essay per subject and picture descriptions. Checker runs the
 * checks in a fixed order: the catalogue's raw lines, then its subject list, then each essay and
 * that subject's clues, the median reading score, clue ambiguity across subjects, and finally the
 * picture descriptions. Faults collect in one vector that run() hands back. The public functions
 * build a Checker and call run() once, then either return the faults or read the checker's state
 * afterwards for grade tables, ambiguity listings or a one-subject view. A language folder that
 * lacks a file reads it from a fallback folder and switches to English rules for it.
 */
#include "content_check.h"

#include "allowed_clues.h"
#include "content/catalogue.h"
#include "content/essay.h"
#include "content/picture_descriptions.h"
#include "give_away.h"
#include "latin_text.h"
#include "picture_descriptions_check.h"
#include "platform/seqfile.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace cosmo::content_check {

namespace {

namespace fs = std::filesystem;

// Several fault messages below spell these numbers out as literal text ("8 to 12", "4 to 6", "at
// least 3", "15 characters or fewer", "at most 20"), so changing a constant also means changing
// its messages by hand.
constexpr int min_clues = 8;
constexpr int max_clues = 12;
constexpr int min_clue_paragraphs = 3;
constexpr std::size_t max_clue_length = 110;
constexpr std::size_t max_bonus_length = 140;
constexpr std::size_t max_explanation_length = 200;
constexpr int min_paragraphs = 4;
constexpr int max_paragraphs = 6;
// The limits the game's essay reader was sized for.
constexpr std::size_t max_essay_length = 32767;
// Paragraph and sentence counts above these are reported in place of the narrower 4-to-6 paragraph
// rule. short_piece is the largest length, in bytes, that a line or paragraph may have and still
// count as too short.
constexpr int reader_paragraph_limit = 20;
constexpr std::size_t reader_sentence_limit = 20;
constexpr std::size_t short_piece = 15;

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A line of a file with its number and how it ended.
struct RawLine {
    // The line's bytes without its line ending.
    std::string_view text;
    // Counted from 1, so it can go straight into a fault.
    int number;
    std::string_view ending; // "\r\n", "\n", "\r" or "" at the end of the file
};

// Splits text into lines using find_line_end, which gives where the line's text ends and sets next
// to where the following line starts; the bytes in between become the ending. Lines are produced
// only while unread text remains, so an empty text gives no lines. For "data\r\n", the last entry
// is "data" with ending "\r\n", and there is no empty entry after it; the catalogue's last-line
// rule depends on this.
std::vector<RawLine> raw_lines(std::string_view text) {
    std::vector<RawLine> lines;
    std::size_t pos = 0;
    int number = 1;
    while (pos < text.size()) {
        std::size_t next = 0;
        const std::size_t end = find_line_end(text, pos, next);
        lines.push_back({text.substr(pos, end - pos), number++, text.substr(end, next - end)});
        pos = next;
    }
    return lines;
}

// True for the empty string as well, since all_of over no characters holds.
bool is_blank_line(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Strips only spaces and tabs; CR and LF are left in place.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The first character that is not plain printable ASCII, if any.
std::optional<std::size_t> first_non_ascii(std::string_view s) {
    // Tab (0x09) is below 0x20, so a tab inside a line is reported for ASCII-only languages, and
    // so is DEL (0x7F).
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c > 0x7e) return i;
    }
    return std::nullopt;
}

// The first character Windows-1252 does not print, if any.
std::optional<std::size_t> first_unprintable(std::string_view s) {
    // Each byte is tested on its own, so the text is treated as single-byte Windows-1252, not
    // UTF-8.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!is_windows_1252_printable(s[i])) return i;
    return std::nullopt;
}

// Goes through unsigned char so that high bytes print as, say, 0xE9 and not as a negative number;
// no zero padding is added, so a tab prints as 0x9.
std::string byte_name(char c) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << static_cast<int>(static_cast<unsigned char>(c));
    return out.str();
}

// Counts runs of non-whitespace, so punctuation standing alone counts too: "a - b" is three words.
// This differs from graded_words, which the sentence check uses.
int word_count(std::string_view text) {
    int count = 0;
    bool in_word = false;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!space && !in_word) ++count;
        in_word = !space;
    }
    return count;
}

// Key for the duplicate-clue check: trimmed and lowered letter by letter, with inner spacing and
// punctuation kept, so "Red Planet " and "red planet" collide but "red  planet" does not.
std::string normal_clue(std::string_view s) {
    std::string out;
    for (char c : trimmed(s))
        out += lower_letter(c);
    return out;
}

// What the checker knows about one subject's essay.
struct EssayInfo {
    // Stays false when no file was found, either in the folder or in the fallback; later checks
    // then skip the clue-to-sentence matching.
    bool present = false;
    bool fell_back = false; // the English essay stands in for a missing one
    // Paragraphs are indexed from 1 up to paragraph_count, as every loop over them assumes.
    Essay essay;
    // Line number of each paragraph's first line, indexed like the paragraphs; sentence faults
    // point here because single sentences are not tracked by line.
    std::vector<int> first_lines;
    // The essay text that ClueSpan start and length offsets index into.
    std::string joined;
    ReadingLevel level;
};

std::string one_decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Keeps a quoted sentence short in messages: one of 80 characters becomes its first 57 plus "...",
// 60 in all.
std::string opening(std::string_view sentence) {
    sentence = trimmed(sentence);
    return sentence.size() <= 60 ? std::string(sentence)
                                 : std::string(sentence.substr(0, 57)) + "...";
}

// Holds every piece of state one check needs. The accessors below are meant to be read after
// run(). run() moves faults_ out, so each Checker is run once.
class Checker {
  public:
    // The language comes from the options or else from the folder. Both language pointers start
    // out the same; run() switches catalogue_language_ to English if the catalogue itself falls
    // back. English gets no fallback folder. Otherwise the fallback is the one given in the
    // options or the folder's parent, so "content/de/" normalises to ".../content/de/", loses its
    // empty filename, and falls back to ".../content".
    Checker(fs::path folder, CheckOptions options)
        : folder_(std::move(folder)), options_(std::move(options)),
          language_(options_.language ? options_.language : &language_of_folder(folder_)),
          catalogue_language_(language_) {
        if (language_ == &english()) return;
        fallback_ = options_.fallback_folder;
        if (fallback_.empty()) {
            fs::path own = fs::absolute(folder_).lexically_normal();
            if (!own.has_filename()) own = own.parent_path();
            fallback_ = own.parent_path();
        }
    }

    std::vector<Fault> run() {
        bool fell_back = false;
        std::optional<std::string> text = read_content(catalogue_file, &fell_back);
        // From here on, subject names, character rules and clue stemming follow English, matching
        // the file actually read.
        if (fell_back) catalogue_language_ = &english();
        if (!text) {
            fault(catalogue_file, 0, "the catalogue is missing");
        } else {
            check_catalogue_lines(*text);
            load_category_tables(catalogue_);
            load_catalogue_text(catalogue_, *text, &lines_);
            catalogue_loaded_ = true;
            check_subject_list(*text);
        }
        read_stand_in_table();
        // Pushes one EssayInfo per subject in order, so essay(n) finds subject n at index n - 1.
        // Clues are checked only for subjects that have a slot in subject_names; slot 0 collects
        // items that come before the first header.
        for (int n = 1; n <= static_cast<int>(subject_order.size()); ++n) {
            essays_.push_back(check_essay(n));
            if (catalogue_loaded_ && n < static_cast<int>(catalogue_.subject_names.size()))
                check_clues(n, essays_.back());
        }
        check_median_grade();
        if (catalogue_loaded_) check_cross_subject();
        // The picture descriptions come from the folder when it has its own file or when there is
        // no fallback (English); otherwise they come from the fallback folder and are checked
        // under English rules.
        const bool own_pictures = fs::exists(folder_ / picture_descriptions_file);
        const fs::path pictures = own_pictures || fallback_.empty() ? folder_ : fallback_;
        for (Fault& f : check_picture_descriptions(
                 pictures, own_pictures || fallback_.empty() ? *language_ : english()))
            faults_.push_back(std::move(f));
        // Leaves faults_ moved-from; the other results stay readable through the accessors.
        return std::move(faults_);
    }

    const std::vector<ListedClue>& ambiguous() const { return ambiguous_; }
    double median_grade() const { return median_grade_; }
    const Language& language() const { return *language_; }
    const Language& catalogue_language() const { return *catalogue_language_; }

    const Catalogue& catalogue() const { return catalogue_; }
    const CatalogueLines& lines() const { return lines_; }
    bool catalogue_loaded() const { return catalogue_loaded_; }
    // n counts from 1 and must not exceed the number of subjects; this is only valid after run().
    const EssayInfo& essay(int n) const { return essays_[static_cast<std::size_t>(n - 1)]; }

  private:
    // A content file of the folder, or of the English folder when a language
    // folder lacks it (as the game falls back to the English file).
    std::optional<std::string> read_content(const std::string& file, bool* fell_back) {
        *fell_back = false;
        // Reads the file from the folder first. The fallback folder is tried only when that fails
        // and a fallback exists. *fell_back ends up true only if the fallback read succeeded.
        std::optional<std::string> text = read_whole_file((folder_ / file).string());
        if (text || fallback_.empty()) return text;
        text = read_whole_file((fallback_ / file).string());
        *fell_back = text.has_value();
        return text;
    }

    // The first character the content's language may not hold.
    std::optional<std::size_t> first_foreign(std::string_view s, const Language& language) const {
        // ASCII-only languages reject anything outside 0x20..0x7E; the others reject only bytes
        // that Windows-1252 does not print.
        return language.ascii_only ? first_non_ascii(s) : first_unprintable(s);
    }
    // The column is reported from 1, since at is a 0-based index.
    std::string foreign_message(std::string_view text, std::size_t at,
                                const Language& language) const {
        return "character " + byte_name(text[at]) + " at column " + std::to_string(at + 1) +
               (language.ascii_only ? " is not plain ASCII"
                                    : " is no printable Windows-1252 character");
    }

    // A subject's name in the catalogue's language.
    const std::string& subject_name(int n) const {
        // n counts from 1. The name comes from the catalogue's language, which is English when the
        // catalogue fell back.
        return catalogue_language_->subjects[static_cast<std::size_t>(n - 1)];
    }

    void fault(const std::string& file, int line, std::string message,
               FaultKind kind = FaultKind::content) {
        faults_.push_back({file, line, std::move(message), kind});
    }

    // Line of item k of subject n, where subject 0 holds the items before the first header. Any
    // index out of range gives 0, and callers take 0 to mean "no such line".
    int item_line(int n, int k) const {
        const auto& table = lines_.item_line;
        if (n < 0 || static_cast<std::size_t>(n) >= table.size() || k < 0 ||
            static_cast<std::size_t>(k) >= table[static_cast<std::size_t>(n)].size())
            return 0;
        return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    }
    // A negative n turns into a huge size_t and so also gives 0.
    int subject_line(int n) const {
        const auto& table = lines_.subject_line;
        return static_cast<std::size_t>(n) < table.size() ? table[static_cast<std::size_t>(n)] : 0;
    }

    // The catalogue as lines of text: characters, line ends, commas, the
    // shape of header and item lines, and the spare last line.
    void check_catalogue_lines(std::string_view text) {
        // Each line is checked for characters, ending, commas and shape, so one line can produce
        // several faults.
        const std::string file = catalogue_file;
        const std::vector<RawLine> lines = raw_lines(text);
        if (lines.empty()) {
            fault(file, 0, "the catalogue is empty");
            return;
        }
        for (const RawLine& line : lines) {
            if (auto at = first_foreign(line.text, *catalogue_language_))
                fault(file, line.number, foreign_message(line.text, *at, *catalogue_language_));
            if (line.ending == "\n" || line.ending == "\r")
                fault(file, line.number,
                      "line ends in a bare " + std::string(line.ending == "\n" ? "LF" : "CR") +
                          "; every line must end in CR LF");
            if (line.text.find(',') != std::string_view::npos)
                fault(file, line.number,
                      "line holds a comma, which cuts it in two for the reader; write \";\" "
                      "where a comma is to be shown");
            const std::string_view data = trimmed(line.text);
            // Blank lines, and lines whose trimmed text ends in '$', skip the four-digit check;
            // all other lines count as item lines. "0102 text" passes, while "12 text" fails.
            if (data.empty() || data.back() == '$') continue;
            if (data.size() < 4)
                fault(file, line.number, "item line is shorter than four characters");
            else if (!std::all_of(data.begin(), data.begin() + 4,
                                  [](char c) { return c >= '0' && c <= '9'; }))
                fault(file, line.number, "item line does not start with four digits");
        }
        // Three cases for the last entry. "x" with no ending: the line is cut off. "x\r\n": data
        // on the last line. "   " with no ending: blank but without CR LF. Only a blank last line
        // that ends in CR LF passes.
        const RawLine& last = lines.back();
        if (last.ending.empty() && !is_blank_line(last.text))
            fault(file, last.number,
                  "the file ends inside this line without CR LF: the reader loses it; end the "
                  "file with CR LF and an empty line");
        else if (!is_blank_line(last.text))
            fault(file, last.number,
                  "the last line carries data, and the reader loses the line it reads at the end "
                  "of the file; add an empty line after it");
        else if (last.ending.empty())
            fault(file, last.number, "the last line has no CR LF");
    }

    // The subjects: 38, in the fixed order, nothing before the first header,
    // nothing left unread.
    void check_subject_list(std::string_view text) {
        // A missing subject is reported at the catalogue's last line number, because it has no
        // header of its own.
        const std::string file = catalogue_file;
        const int end_line = static_cast<int>(raw_lines(text).size());
        int headers = 0;
        // headers becomes the highest subject index that has a header line; slot 0 is skipped
        // because it holds the items before any header.
        for (std::size_t n = 1; n < lines_.subject_line.size(); ++n)
            if (lines_.subject_line[n] > 0) headers = static_cast<int>(n);
        if (catalogue_.subject_item_count[0] > 0)
            fault(file, item_line(0, 1),
                  std::to_string(catalogue_.subject_item_count[0]) +
                      " item lines come before the first subject's header line");
        if (lines_.stopped_at_limit)
            fault(file, 0, "more than 1000 item lines: the reader stops after 1000");
        const int expected = static_cast<int>(subject_order.size());
        // Runs to the larger of the header count and the expected count. Indexes past the expected
        // count are extra subjects, reported at their own header; indexes past the headers are
        // missing; the rest are compared with the expected name in upper case.
        for (int n = 1; n <= std::max(headers, expected); ++n) {
            if (n > expected) {
                fault(file, subject_line(n),
                      "subject " + std::to_string(n) + " " +
                          in_quotes(catalogue_.subject_names[static_cast<std::size_t>(n)]) +
                          " is one too many: the game has 38 subjects");
                continue;
            }
            const std::string want = upper_case_letters(subject_name(n));
            if (n > headers) {
                fault(file, end_line,
                      "subject " + std::to_string(n) + " " + in_quotes(want) + " is missing");
                continue;
            }
            const std::string& got = catalogue_.subject_names[static_cast<std::size_t>(n)];
            if (got != want)
                fault(file, subject_line(n),
                      "subject " + std::to_string(n) + " is " + in_quotes(got) + " but must be " +
                          in_quotes(want));
        }
    }

    // A fallen-back essay is judged by English rules. cut_essay fills first_lines as it splits the
    // text.
    EssayInfo check_essay(int n) {
        EssayInfo info;
        const std::string file = essay_file_name(n);
        std::optional<std::string> text = read_content(file, &info.fell_back);
        if (!text) {
            fault(file, 0, "the essay is missing");
            return info;
        }
        info.present = true;
        const Language& language = info.fell_back ? english() : *language_;
        info.essay = cut_essay(*text, info.first_lines);
        info.joined = joined_text(info.essay);

        // Measured on the raw file bytes, line endings included.
        if (text->size() > max_essay_length)
            fault(file, 0,
                  "the essay has " + std::to_string(text->size()) +
                      " characters; the reader holds at most 32767");
        const std::vector<RawLine> lines = raw_lines(*text);
        bool previous_had_text = false;
        for (const RawLine& line : lines) {
            if (auto at = first_foreign(line.text, language))
                fault(file, line.number, foreign_message(line.text, *at, language));
            if (line.ending == "\n" || line.ending == "\r")
                fault(file, line.number,
                      "line ends in a bare " + std::string(line.ending == "\n" ? "LF" : "CR") +
                          "; every line must end in CR LF");
            // A line of spaces counts as text here, because only an empty line ends a paragraph.
            const bool has_text = !line.text.empty();
            if (has_text && previous_had_text)
                fault(file, line.number,
                      "line continues the line before it without an empty line between: the "
                      "reader joins them with no blank; write each paragraph on one line");
            if (has_text && line.text.size() <= short_piece)
                fault(file, line.number,
                      "line of 15 characters or fewer: the reader runs it into the next "
                      "paragraph");
            previous_had_text = has_text;
        }

        const Essay& essay = info.essay;
        // With a single paragraph this check is skipped, so an essay that is wholly empty is
        // caught by the paragraph count instead.
        if (essay.paragraph_count > 1 && essay.paragraphs.back().empty())
            fault(file, static_cast<int>(lines.size()),
                  "the file ends with an empty line, which makes an empty last paragraph");
        // Empty paragraphs are neither counted nor checked.
        int paragraphs = 0;
        for (int p = 1; p <= essay.paragraph_count; ++p) {
            const std::string& text_p = essay.paragraphs[static_cast<std::size_t>(p)];
            if (text_p.empty()) continue;
            ++paragraphs;
            const int line = info.first_lines[static_cast<std::size_t>(p)];
            if (text_p.size() <= short_piece)
                fault(file, line, "paragraph " + std::to_string(p) + " has 15 characters or fewer");
            const std::size_t sentences = cut_sentences(text_p).size();
            if (sentences > reader_sentence_limit)
                fault(file, line,
                      "paragraph " + std::to_string(p) + " has " + std::to_string(sentences) +
                          " sentences; the game was made for at most 20");
        }
        // The reader limit is tested first, so an essay of 25 paragraphs gets only that fault and
        // not the 4-to-6 one as well.
        if (paragraphs > reader_paragraph_limit)
            fault(file, 0,
                  "the essay has " + std::to_string(paragraphs) +
                      " paragraphs; the game was made for at most 20");
        else if (paragraphs < min_paragraphs || paragraphs > max_paragraphs)
            fault(file, 0,
                  "the essay has " + std::to_string(paragraphs) +
                      " paragraphs; it must have 4 to 6");
        // Counted over the whole file with word_count, against the bounds of whichever language
        // applies.
        const int words = word_count(*text);
        if (words < language.min_essay_words || words > language.max_essay_words)
            fault(file, 0,
                  "the essay has " + std::to_string(words) + " words; it must have " +
                      std::to_string(language.min_essay_words) + " to " +
                      std::to_string(language.max_essay_words));
        check_reading(file, *text, info, language.formula);
        return info;
    }

    // The grade of the essay and every sentence of 30 words or more.
    void check_reading(const std::string& file, const std::string& text, EssayInfo& info,
                       ReadingFormula formula) {
        // Fernandez-Huerta scores grow as text gets easier, so they need a minimum; the other
        // formula gives a grade that needs a maximum. Sentences are numbered p.s with s counted
        // from 1, and point to their paragraph's first line.
        info.level = reading_level(text, info.essay.paragraphs, formula);
        if (!essay_reads_easily(formula, info.level.score))
            fault(file, 0,
                  formula == ReadingFormula::fernandez_huerta
                      ? "the essay's Fernandez-Huerta score is " + one_decimal(info.level.score) +
                            "; at least " + one_decimal(min_essay_fernandez_huerta)
                      : "the essay reads at grade " + one_decimal(info.level.score) + "; at most " +
                            one_decimal(max_essay_grade),
                  FaultKind::reading);
        for (int p = 1; p <= info.essay.paragraph_count; ++p) {
            const std::vector<std::string> sentences =
                cut_sentences(info.essay.paragraphs[static_cast<std::size_t>(p)]);
            for (std::size_t s = 0; s < sentences.size(); ++s) {
                const std::size_t words = graded_words(sentences[s]).size();
                if (words > static_cast<std::size_t>(max_sentence_words))
                    fault(file, info.first_lines[static_cast<std::size_t>(p)],
                          "sentence " + std::to_string(p) + "." + std::to_string(s + 1) + " has " +
                              std::to_string(words) + " words; at most " +
                              std::to_string(max_sentence_words) + ": " +
                              in_quotes(opening(sentences[s])),
                          FaultKind::reading);
            }
        }
    }

    // Median of the folder's own essays. For the grades 6, 7, 8, 9, mid is 2 and the median is (7
    // + 8) / 2 = 7.5; for three grades it is the middle one. With no own essays it returns early
    // and median_grade_ stays 0. The formula is the folder's, not the catalogue's.
    void check_median_grade() {
        // The English essays a language folder falls back to are measured
        // with the English formula; the median is of the folder's own essays.
        std::vector<double> grades;
        for (const EssayInfo& info : essays_)
            if (info.present && !info.fell_back) grades.push_back(info.level.score);
        if (grades.empty()) return;
        std::sort(grades.begin(), grades.end());
        const std::size_t mid = grades.size() / 2;
        median_grade_ = grades.size() % 2 ? grades[mid] : (grades[mid - 1] + grades[mid]) / 2;
        const ReadingFormula formula = language_->formula;
        if (!median_reads_easily(formula, median_grade_))
            fault("a1.txt .. a38.txt", 0,
                  formula == ReadingFormula::fernandez_huerta
                      ? "the essays' median Fernandez-Huerta score is " +
                            one_decimal(median_grade_) + "; at least " +
                            one_decimal(min_median_fernandez_huerta)
                      : "the essays' median grade is " + one_decimal(median_grade_) + "; at most " +
                            one_decimal(max_median_grade),
                  FaultKind::reading);
    }

    // Every clue against every other subject's essay and clues; the
    // allow-list's clues are listed but are no fault.
    void check_cross_subject() {
        // The allow-list is read only when a path is given. Its entries are converted to catalogue
        // bytes so that clue_key matches byte for byte. The map points into entries, which is not
        // resized afterwards; on duplicate keys, emplace keeps the first entry.
        std::map<std::string, const AllowedClue*> allowed;
        std::vector<AllowedClue> entries;
        std::string list_file;
        if (!options_.allowed_clues.empty()) {
            list_file = options_.allowed_clues.filename().string();
            std::optional<std::string> text = read_whole_file(options_.allowed_clues.string());
            if (!text) {
                fault(list_file, 0, "the allow-list is missing", FaultKind::cross_subject);
            } else {
                std::vector<AllowListError> errors;
                // The list is written in UTF-8; the catalogue is compared in its own bytes.
                entries = read_allowed_clues(in_catalogue_bytes(*text), errors);
                for (const AllowListError& e : errors)
                    fault(list_file, e.line, e.message, FaultKind::cross_subject);
            }
        }
        for (const AllowedClue& entry : entries)
            allowed.emplace(clue_key(entry.clue), &entry);

        std::vector<SubjectText> subjects;
        std::set<std::string> clue_keys;
        // Builds one SubjectText per subject. A missing essay gives an empty paragraph list. When
        // several single_examples name the same subject, the last one wins. Every clue key is kept
        // so that stale allow-list entries can be found afterwards.
        for (int n = 1; n <= static_cast<int>(subject_order.size()); ++n) {
            const auto sn = static_cast<std::size_t>(n);
            SubjectText subject;
            subject.name = subject_name(n);
            const Essay& essay = essays_[sn - 1].essay;
            for (int p = 1; p <= essay.paragraph_count; ++p)
                subject.paragraphs.push_back(essay.paragraphs[static_cast<std::size_t>(p)]);
            for (const auto& [example, kind] : options_.single_examples)
                if (example == n) subject.one_of = kind;
            for (int k = 1; n < static_cast<int>(catalogue_.subject_names.size()) &&
                            k <= catalogue_.subject_item_count[sn];
                 ++k) {
                subject.clues.push_back(catalogue_.item_texts[sn][static_cast<std::size_t>(k)]);
                subject.clue_lines.push_back(item_line(n, k));
                clue_keys.insert(clue_key(subject.clues.back()));
            }
            subjects.push_back(std::move(subject));
        }
        // Every ambiguous clue is listed. Only those whose allow-list entry is missing, or has an
        // empty reason, become faults. rival counts from 1, like subject_name.
        for (AmbiguousClue& clue : ambiguous_clues(subjects, {}, *catalogue_language_)) {
            const auto at = allowed.find(clue_key(clue.text));
            ListedClue listed {std::move(clue), at == allowed.end() ? "" : at->second->reason};
            const AmbiguousClue& c = listed.clue;
            if (listed.allowed_because.empty()) {
                std::string shared;
                for (const std::string& w : c.shared)
                    shared += (shared.empty() ? "" : ", ") + w;
                const std::string rival = subject_name(c.rival);
                fault(catalogue_file, c.line,
                      (c.names_rival
                           ? "the clue names " + rival
                           : "the clue fits " + rival + " about as well as its own subject") +
                          " (" + two_decimals(c.rival_score) + " against " +
                          two_decimals(c.own_score) + "; shared: " + shared +
                          "); reword it or allow-list it with a reason",
                      FaultKind::cross_subject);
            }
            ambiguous_.push_back(std::move(listed));
        }
        // Allow-list entries whose clue is no longer in the catalogue are reported at their own
        // line in the list.
        for (const AllowedClue& entry : entries)
            if (!clue_keys.contains(clue_key(entry.clue)))
                fault(list_file, entry.line,
                      "the allow-list names a clue the catalogue does not hold: " +
                          in_quotes(entry.clue),
                      FaultKind::cross_subject);
    }

    // A UTF-8 list (the stand-ins, the allow-list) in the catalogue's bytes.
    std::string in_catalogue_bytes(std::string_view text) const {
        // ASCII-only languages pass the text through unchanged; the others convert UTF-8 to
        // Windows-1252, the encoding the catalogue bytes are compared in.
        return catalogue_language_->ascii_only ? std::string(text) : utf8_to_windows_1252(text);
    }

    // Optional: with no path given, stand_ins_ stays empty and give_away works without it.
    void read_stand_in_table() {
        if (options_.stand_ins.empty()) return;
        const std::string file = options_.stand_ins.filename().string();
        std::optional<std::string> text = read_whole_file(options_.stand_ins.string());
        if (!text) {
            fault(file, 0, "the stand-in table is missing");
            return;
        }
        std::vector<StandInError> errors;
        stand_ins_ = read_stand_ins(in_catalogue_bytes(*text), catalogue_language_->subjects,
                                    errors, *catalogue_language_);
        for (const StandInError& e : errors)
            fault(file, e.line, e.message);
    }

    // give_away returns an empty string when the text does not name its subject; otherwise the
    // returned text is quoted in the fault.
    void check_name(int n, int line, std::string_view what, std::string_view text) {
        const std::string found =
            give_away(text, subject_name(n), stand_ins_, *catalogue_language_);
        if (!found.empty())
            fault(catalogue_file, line, std::string(what) + " names its subject with " + found);
    }

    // Length is in bytes, so a non-ASCII character counts as more than one when the text is UTF-8.
    // An empty text is reported only as empty.
    void check_length(int line, std::string_view what, std::string_view text, std::size_t max) {
        if (text.empty())
            fault(catalogue_file, line, std::string(what) + " is empty");
        else if (text.size() > max)
            fault(catalogue_file, line,
                  std::string(what) + " has " + std::to_string(text.size()) +
                      " characters; at most " + std::to_string(max) + " fit");
    }

    // Items 1..clues are clues; the bonus question and its explanation follow in slots clues + 1
    // and clues + 2. With 9 clues they sit in slots 10 and 11. Only the bonus question is checked
    // for naming its subject.
    void check_clues(int n, const EssayInfo& info) {
        const std::size_t sn = static_cast<std::size_t>(n);
        const std::string name = catalogue_.subject_names[sn];
        const int clues = catalogue_.subject_item_count[sn];
        const int item_lines = clues + 2;
        if (subject_line(n) == 0) return; // missing subject, reported already

        if (clues < min_clues || clues > max_clues)
            fault(catalogue_file, subject_line(n),
                  name + " has " + std::to_string(clues) + " clues; it must have 8 to 12");
        if (item_line(n, item_lines) == 0) return; // fewer than two item lines

        // Both trailing items must carry the numbers 0000, meaning item_number_a and item_number_b
        // are zero.
        for (int k : {item_lines - 1, item_lines}) {
            const auto sk = static_cast<std::size_t>(k);
            if (catalogue_.item_number_a[sn][sk] != 0 || catalogue_.item_number_b[sn][sk] != 0)
                fault(catalogue_file, item_line(n, k),
                      "the bonus question and its explanation start with 0000");
        }
        check_length(item_line(n, item_lines - 1), "the bonus question",
                     catalogue_.subject_extra_1[sn], max_bonus_length);
        check_name(n, item_line(n, item_lines - 1), "the bonus question",
                   catalogue_.subject_extra_1[sn]);
        check_length(item_line(n, item_lines), "the explanation", catalogue_.subject_extra_2[sn],
                     max_explanation_length);

        std::set<int> paragraphs_used;
        for (int k = 1; k <= clues; ++k) {
            const auto sk = static_cast<std::size_t>(k);
            const std::string& clue = catalogue_.item_texts[sn][sk];
            const int line = item_line(n, k);
            const int p = catalogue_.item_number_a[sn][sk];
            const int s = catalogue_.item_number_b[sn][sk];
            check_length(line, "the clue", clue, max_clue_length);
            check_name(n, line, "the clue", clue);

            // clue_lines_ outlives a single call, so a clue repeated in another subject is caught
            // too. It is reported at the later line. Clues that are empty after normalising are
            // skipped here.
            const std::string key = normal_clue(clue);
            if (auto [at, fresh] = clue_lines_.emplace(key, line); !fresh && !key.empty())
                fault(catalogue_file, line,
                      "the clue is the same as the one on line " + std::to_string(at->second));

            if (!info.present) continue;
            const Essay& essay = info.essay;
            const std::string where =
                "paragraph " + std::to_string(p) + ", sentence " + std::to_string(s);
            // item_number_a is the paragraph and item_number_b the sentence. Only clues that match
            // a real sentence count towards the paragraph spread.
            if (p < 1 || p > essay.paragraph_count ||
                essay.paragraphs[static_cast<std::size_t>(p)].empty()) {
                fault(catalogue_file, line,
                      "the clue points to " + where + " of " + essay_file_name(n) + ", which has " +
                          std::to_string(paragraph_total(essay)) + " paragraphs");
                continue;
            }
            const ClueSpan span = locate_clue_sentence(essay, p, s);
            if (span.length == 0) {
                fault(catalogue_file, line,
                      "the clue points to " + where + " of " + essay_file_name(n) +
                          ", but that paragraph has " +
                          std::to_string(
                              cut_sentences(essay.paragraphs[static_cast<std::size_t>(p)]).size()) +
                          " sentences");
                continue;
            }
            paragraphs_used.insert(p);
            const std::string sentence = info.joined.substr(static_cast<std::size_t>(span.start),
                                                            static_cast<std::size_t>(span.length));
            // Clue words count as present if they appear anywhere in the sentence, after stemming
            // when the language asks for it. A repeated clue word counts each time. With 5 content
            // words, 2 shared gives 4 < 5, a fault, while 3 shared passes. A clue with no content
            // words never fails.
            const Language& language = *catalogue_language_;
            std::vector<std::string> wanted = content_words(clue, language);
            std::vector<std::string> present = words_of(sentence);
            if (language.clue_words_by_stem) {
                for (std::string& w : wanted)
                    w = language.stem(w);
                for (std::string& w : present)
                    w = language.stem(w);
            }
            std::size_t shared = 0;
            for (const std::string& w : wanted)
                shared += std::find(present.begin(), present.end(), w) != present.end();
            if (shared * 2 < wanted.size())
                fault(catalogue_file, line,
                      "the clue shares " + std::to_string(shared) + " of its " +
                          std::to_string(wanted.size()) + " content words with " + where + ": " +
                          in_quotes(trimmed(sentence)));
        }
        // Counts distinct paragraphs among the clues that matched a sentence, so misplaced clues
        // do not help the count.
        if (info.present && clues > 0 &&
            static_cast<int>(paragraphs_used.size()) < min_clue_paragraphs)
            fault(catalogue_file, subject_line(n),
                  name + " takes its clues from " + std::to_string(paragraphs_used.size()) +
                      " paragraphs; at least 3 are needed");
    }

    // Counts only non-empty paragraphs, matching the count check_essay uses.
    static int paragraph_total(const Essay& essay) {
        int total = 0;
        for (int p = 1; p <= essay.paragraph_count; ++p)
            total += !essay.paragraphs[static_cast<std::size_t>(p)].empty();
        return total;
    }

    fs::path folder_;
    CheckOptions options_;
    const Language* language_;
    const Language* catalogue_language_;
    // Set in the constructor and read by read_content and run().
    fs::path fallback_; // empty for English
    std::vector<Fault> faults_;
    std::vector<ListedClue> ambiguous_;
    std::vector<StandIn> stand_ins_;
    // Stays 0 when the folder has no essays of its own.
    double median_grade_ = 0;
    Catalogue catalogue_;
    CatalogueLines lines_;
    // Guards every step that indexes into the catalogue, because none of its tables are filled
    // when the file is missing.
    bool catalogue_loaded_ = false;
    std::vector<EssayInfo> essays_;
    // Normalised clue mapped to the line it was first seen on, across all subjects.
    std::map<std::string, int> clue_lines_;
};

} // namespace

std::string describe(const Fault& fault) {
    return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

// Letters, as is_text_letter defines them, are lowered; every other byte ends a word. "Mars' moon"
// gives "mars" and "moon".
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (is_text_letter(c)) {
            word += lower_letter(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Keeps words of 4 bytes or more that are not stop words, so "the sun rises" leaves only "rises".
std::vector<std::string> content_words(std::string_view text, const Language& language) {
    std::vector<std::string> words;
    for (std::string& w : words_of(text))
        if (w.size() >= 4 && !language.stop_words.contains(w)) words.push_back(std::move(w));
    return words;
}

// Fernandez-Huerta scores must reach a minimum; grades must stay at or below a maximum.
bool essay_reads_easily(ReadingFormula formula, double score) {
    return formula == ReadingFormula::fernandez_huerta ? score >= min_essay_fernandez_huerta
                                                       : score <= max_essay_grade;
}

bool median_reads_easily(ReadingFormula formula, double score) {
    return formula == ReadingFormula::fernandez_huerta ? score >= min_median_fernandez_huerta
                                                       : score <= max_median_grade;
}

// Single letters, articles and filler words are dropped. A name left with one word keeps it even
// if it is generic. In English, a plural form is added: "comets" gives "comets" and "comet", while
// "venus" (ends in "us") and "gas" (3 letters) stay as they are. Names of two or more words also
// lose their generic words.
std::vector<std::string> forbidden_words(std::string_view subject_name, const Language& language) {
    std::vector<std::string> words;
    for (std::string& w : words_of(subject_name))
        if (!language.articles.contains(w) && !language.name_fillers.contains(w) && w.size() > 1)
            words.push_back(std::move(w));
    if (words.size() == 1) {
        const std::string& w = words.front();
        if (language.code == "en" && w.size() > 3 && w.back() == 's' && !w.ends_with("us"))
            words.push_back(w.substr(0, w.size() - 1));
        return words;
    }
    std::erase_if(words,
                  [&](const std::string& w) { return language.generic_name_words.contains(w); });
    return words;
}
// Runs one full check and returns its faults.
std::vector<Fault> check_content(const std::filesystem::path& folder, const CheckOptions& options) {
    return Checker(folder, options).run();
}

// Reads per-subject levels and fallback flags after run(), which has filled an EssayInfo for every
// subject.
ContentReport check_content_report(const std::filesystem::path& folder,
                                   const CheckOptions& options) {
    Checker checker(folder, options);
    ContentReport report;
    report.faults = checker.run();
    for (int n = 1; n <= static_cast<int>(subject_order.size()); ++n) {
        report.levels.push_back(checker.essay(n).level);
        report.fell_back.push_back(checker.essay(n).fell_back);
    }
    report.formula = checker.language().formula;
    report.median_grade = checker.median_grade();
    report.ambiguous = checker.ambiguous();
    report.subject_names = checker.catalogue_language().subjects;
    return report;
}

// Pads file names to 8 characters. Entries with zero words print as missing. A "!" after the score
// marks an essay that fails its reading rule; " !" at the end marks a sentence that is too long.
// The median suffixes are literal text, so they must be kept in step with the thresholds by hand.
void print_grades(const ContentReport& report, std::ostream& out) {
    const bool huerta = report.formula == ReadingFormula::fernandez_huerta;
    out << (huerta ? "essay     F-H    " : "essay     grade  ")
        << "words  sentences  longest sentence (words, where)\n";
    for (std::size_t i = 0; i < report.levels.size(); ++i) {
        const ReadingLevel& level = report.levels[i];
        std::string file = essay_file_name(static_cast<int>(i + 1));
        file.resize(std::max<std::size_t>(file.size(), 8), ' ');
        if (level.words == 0) {
            out << file << "  missing\n";
            continue;
        }
        char row[96];
        std::snprintf(row, sizeof row, "%s  %5.1f%s %5d  %9d  %3d at %d.%d", file.c_str(),
                      level.score, essay_reads_easily(level.formula, level.score) ? " " : "!",
                      level.words, level.sentences, level.longest_words, level.longest_paragraph,
                      level.longest_number);
        out << row << (level.longest_words > max_sentence_words ? " !" : "")
            << (i < report.fell_back.size() && report.fell_back[i] ? " (the English essay)" : "")
            << "\n";
    }
    const bool passes = median_reads_easily(report.formula, report.median_grade);
    if (huerta)
        out << "median Fernandez-Huerta score " << one_decimal(report.median_grade)
            << (passes ? "" : " (below 70.0)") << "\n";
    else
        out << "median grade " << one_decimal(report.median_grade) << (passes ? "" : " (above 7.5)")
            << "\n";
}

// open counts the listed clues that have no allow-list reason, which are the ones run() reported
// as faults.
void print_ambiguous(const ContentReport& report, std::ostream& out) {
    std::size_t open = 0;
    for (const ListedClue& listed : report.ambiguous) {
        const AmbiguousClue& c = listed.clue;
        open += listed.allowed_because.empty();
        out << report.subject_names[static_cast<std::size_t>(c.subject - 1)] << " (line " << c.line
            << "): " << c.text << "\n    " << (c.names_rival ? "names " : "fits ")
            << report.subject_names[static_cast<std::size_t>(c.rival - 1)] << " "
            << two_decimals(c.rival_score) << ", its own " << two_decimals(c.own_score)
            << "; shared:";
        for (std::size_t i = 0; i < c.shared.size(); ++i)
            out << (i ? ", " : " ") << c.shared[i];
        out << "\n";
        if (!listed.allowed_because.empty())
            out << "    allowed: " << listed.allowed_because << "\n";
    }
    out << report.ambiguous.size() << " ambiguous clues, " << open << " not allowed\n";
}

// Returns false, writing nothing, for a subject outside the list. Otherwise it runs a full check
// and prints the subject's essay sentence by sentence, each with the clues that point to it, then
// the clues that point nowhere, the bonus lines, the reading level, the ambiguity entries and the
// subject's own faults.
bool show_subject(const std::filesystem::path& folder, int subject, std::ostream& out,
                  const CheckOptions& options) {
    if (subject < 1 || subject > static_cast<int>(subject_order.size())) return false;
    Checker checker(folder, options);
    const std::vector<Fault> faults = checker.run();
    const std::string file = essay_file_name(subject);
    const EssayInfo& info = checker.essay(subject);
    const auto sn = static_cast<std::size_t>(subject);
    const Catalogue& c = checker.catalogue();
    const bool listed = checker.catalogue_loaded() && sn < c.subject_names.size();
    const int clues = listed ? c.subject_item_count[sn] : 0;
    // Mirrors Checker::item_line: 0 when the subject or item is out of range.
    auto line_of = [&](int k) {
        const auto& table = checker.lines().item_line;
        return sn < table.size() && static_cast<std::size_t>(k) < table[sn].size()
                   ? table[sn][static_cast<std::size_t>(k)]
                   : 0;
    };

    const std::vector<std::string>& names = checker.catalogue_language().subjects;
    out << subject << ". " << upper_case_letters(names[sn - 1]) << " (" << file << ")\n";
    // Indexed from 1 by clue number, so slot 0 is unused.
    std::vector<bool> placed(static_cast<std::size_t>(clues) + 1, false);
    if (!info.present) out << "  the essay is missing\n";
    for (int p = 1; info.present && p <= info.essay.paragraph_count; ++p) {
        const std::string& paragraph = info.essay.paragraphs[static_cast<std::size_t>(p)];
        out << "\nParagraph " << p << " (line " << info.first_lines[static_cast<std::size_t>(p)]
            << ")\n";
        const std::vector<std::string> sentences = cut_sentences(paragraph);
        for (std::size_t s = 1; s <= sentences.size(); ++s) {
            out << "  [" << p << "." << s << "] " << trimmed(sentences[s - 1]) << "\n";
            for (int k = 1; k <= clues; ++k) {
                const auto sk = static_cast<std::size_t>(k);
                if (c.item_number_a[sn][sk] != p || c.item_number_b[sn][sk] != static_cast<int>(s))
                    continue;
                placed[sk] = true;
                out << "        clue " << k << " (line " << line_of(k)
                    << "): " << c.item_texts[sn][sk] << "\n";
            }
        }
    }
    bool header = false;
    for (int k = 1; k <= clues; ++k) {
        const auto sk = static_cast<std::size_t>(k);
        if (placed[sk]) continue;
        if (!header) out << "\nClues that point to no sentence\n";
        header = true;
        out << "  clue " << k << " (line " << line_of(k) << ", paragraph "
            << c.item_number_a[sn][sk] << ", sentence " << c.item_number_b[sn][sk]
            << "): " << c.item_texts[sn][sk] << "\n";
    }
    // The bonus question and explanation sit in item slots clues + 1 and clues + 2, as in
    // check_clues.
    if (listed) {
        out << "\nBonus question (line " << line_of(clues + 1) << "): " << c.subject_extra_1[sn]
            << "\nExplanation (line " << line_of(clues + 2) << "): " << c.subject_extra_2[sn]
            << "\n";
    }

    // The faults of this subject: its essay, and its lines of the catalogue.
    if (info.present) {
        // The reading level is printed only when an essay was found.
        const ReadingLevel& level = info.level;
        out << "\nReading: "
            << (level.formula == ReadingFormula::fernandez_huerta ? "Fernandez-Huerta " : "grade ")
            << one_decimal(level.score) << ", " << level.words << " words, " << level.sentences
            << " sentences; longest sentence " << level.longest_words << " words (["
            << level.longest_paragraph << "." << level.longest_number << "])\n";
    }
    for (const ListedClue& entry : checker.ambiguous()) {
        if (entry.clue.subject != subject) continue;
        out << "Fits " << names[static_cast<std::size_t>(entry.clue.rival - 1)] << " too (line "
            << entry.clue.line << ", " << two_decimals(entry.clue.rival_score) << " against "
            << two_decimals(entry.clue.own_score) << ")"
            << (entry.allowed_because.empty() ? "" : ", allowed: " + entry.allowed_because) << ": "
            << entry.clue.text << "\n";
    }

    const int first =
        checker.lines().subject_line.size() > sn ? checker.lines().subject_line[sn] : 0;
    const int last = line_of(clues + 2);
    std::vector<Fault> own;
    for (const Fault& f : faults)
        if (f.file == file ||
            (f.file == catalogue_file && first > 0 && f.line >= first && f.line <= last))
            own.push_back(f);
    out << "\n" << own.size() << (own.size() == 1 ? " fault" : " faults") << "\n";
    for (const Fault& f : own)
        out << describe(f) << "\n";
    return true;
}

} // namespace cosmo::content_check
