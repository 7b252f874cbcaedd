// check-content: reads a content folder (the catalogue, the 38 essays and the
// picture descriptions) with the game's own readers and reports every fault
// with its file and line. The English content is the root content folder; a
// language has a folder named by its code beside the English files
// ("data/es"), and a file missing there is the English one, as in the game.
// Each language is checked with the same rules and its own words: its subject
// names, stop words, name words, stand-ins, allow-list and reading formula
// (Flesch-Kincaid grade for English, Fernandez-Huerta score for Spanish).
//
//   check-content [FOLDER]            every fault; exit status 1 when there is any
//   check-content --show N [FOLDER]   subject N's essay cut into numbered
//                                     paragraphs and sentences, each clue beside
//                                     its sentence, its reading level, the
//                                     clues that fit another subject, then the
//                                     subject's faults
//   check-content --grades [FOLDER]   each essay's grade, words, sentences and
//                                     longest sentence, and the median grade
//   check-content --ambiguous [FOLDER]
//                                     every clue that fits another subject about
//                                     as well as its own, with both scores and
//                                     the words they share
// Options:
//   --lang CODE      the folder's language ("en", "es"); default: the folder's
//                    name if it is a language's code, else English
//   --allowed FILE   the allow-list of clues judged unambiguous (default: the
//                    one beside this tool's sources; for a language other
//                    than English, in the folder named by its code:
//                    es/allowed_clues.txt)
//   --stand-ins FILE the phrases that stand only for one subject, which its
//                    clues must not hold (default: the table beside the
//                    sources; es/stand_ins.txt for Spanish). Both lists are
//                    UTF-8 text.
//   --report-only    reading-level and cross-subject faults are printed but do
//                    not fail the run

#include "content_check.h"
#include "latin_text.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#ifndef COSMOLARK_CHECK_CONTENT_SOURCES
#define COSMOLARK_CHECK_CONTENT_SOURCES ""
#endif

namespace {

int usage() {
    std::cerr << "usage: check-content [--show N | --grades | --ambiguous] [--lang CODE] "
                 "[--allowed FILE] [--stand-ins FILE] [--report-only] [FOLDER]\n";
    return 2;
}

// A list beside the tool's sources: in its folder for English, in the folder
// named by the code for another language.
std::filesystem::path list_beside_sources(const cosmo::content_check::Language& language,
                                          const char* name) {
    const std::filesystem::path sources = COSMOLARK_CHECK_CONTENT_SOURCES;
    if (sources.empty()) return {};
    return language.code == "en" ? sources / name : sources / language.code / name;
}

} // namespace

int main(int argc, char** argv) {
    using namespace cosmo::content_check;
    std::string folder = ".";
    int show = 0;
    bool grades = false;
    bool ambiguous = false;
    bool report_only = false;
    CheckOptions options;
    std::optional<std::filesystem::path> allowed;
    std::optional<std::filesystem::path> stand_ins;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show" && i + 1 < argc) {
            show = std::atoi(argv[++i]);
            if (show < 1 || show > 38) {
                std::cerr << "check-content: --show takes a subject number from 1 to 38\n";
                return 2;
            }
        } else if (arg == "--lang" && i + 1 < argc) {
            const std::string code = argv[++i];
            options.language = language_for(code);
            if (!options.language) {
                std::cerr << "check-content: no language \"" << code
                          << "\"; the languages are en and es\n";
                return 2;
            }
        } else if (arg == "--allowed" && i + 1 < argc) {
            allowed = argv[++i];
        } else if (arg == "--stand-ins" && i + 1 < argc) {
            stand_ins = argv[++i];
        } else if (arg == "--grades") {
            grades = true;
        } else if (arg == "--ambiguous") {
            ambiguous = true;
        } else if (arg == "--report-only") {
            report_only = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            folder = arg;
        }
    }

    const Language& language = options.language ? *options.language : language_of_folder(folder);
    options.language = &language;
    options.allowed_clues = allowed ? *allowed : list_beside_sources(language, "allowed_clues.txt");
    options.stand_ins = stand_ins ? *stand_ins : list_beside_sources(language, "stand_ins.txt");

    // The content is Windows-1252; the terminal reads UTF-8.
    std::ostringstream listing;
    if (show > 0) {
        show_subject(folder, show, listing, options);
        std::cout << windows_1252_to_utf8(listing.str());
        return 0;
    }
    const ContentReport report = check_content_report(folder, options);
    if (grades || ambiguous) {
        if (grades)
            print_grades(report, listing);
        else
            print_ambiguous(report, listing);
        std::cout << windows_1252_to_utf8(listing.str());
        return 0;
    }

    std::size_t failing = 0;
    std::size_t noted = 0;
    for (const Fault& fault : report.faults) {
        const bool counts = !report_only || fault.kind == FaultKind::content;
        (counts ? failing : noted) += 1;
        std::cout << (counts ? "" : "(report only) ") << windows_1252_to_utf8(describe(fault))
                  << "\n";
    }
    if (noted > 0)
        std::cout << noted << " reading-level and cross-subject "
                  << (noted == 1 ? "fault" : "faults") << " reported only\n";
    if (failing > 0) {
        std::cout << failing << (failing == 1 ? " fault" : " faults") << " in " << folder << "\n";
        return 1;
    }
    std::cout << "content of " << folder << " passes every check"
              << (noted > 0 ? " that fails the run" : "") << "\n";
    return 0;
}
