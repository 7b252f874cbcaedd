// check-content: reads a content folder (the catalogue and the 38 essays) with
// the game's own readers and reports every fault with its file and line.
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
//   --allowed FILE   the allow-list of clues judged unambiguous (default: the
//                    one beside this tool's sources)
//   --stand-ins FILE the phrases that stand only for one subject, which its
//                    clues must not hold (default: the table beside the sources)
//   --report-only    reading-level and cross-subject faults are printed but do
//                    not fail the run

#include "content_check.h"

#include <cstdlib>
#include <iostream>
#include <string>

#ifndef COSMOLARK_ALLOWED_CLUES
#define COSMOLARK_ALLOWED_CLUES ""
#endif
#ifndef COSMOLARK_STAND_INS
#define COSMOLARK_STAND_INS ""
#endif

namespace {

int usage() {
    std::cerr << "usage: check-content [--show N | --grades | --ambiguous] [--allowed FILE] "
                 "[--stand-ins FILE] [--report-only] [FOLDER]\n";
    return 2;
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
    options.allowed_clues = COSMOLARK_ALLOWED_CLUES;
    options.stand_ins = COSMOLARK_STAND_INS;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show" && i + 1 < argc) {
            show = std::atoi(argv[++i]);
            if (show < 1 || show > 38) {
                std::cerr << "check-content: --show takes a subject number from 1 to 38\n";
                return 2;
            }
        } else if (arg == "--allowed" && i + 1 < argc) {
            options.allowed_clues = argv[++i];
        } else if (arg == "--stand-ins" && i + 1 < argc) {
            options.stand_ins = argv[++i];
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

    if (show > 0) {
        show_subject(folder, show, std::cout, options);
        return 0;
    }
    const ContentReport report = check_content_report(folder, options);
    if (grades) {
        print_grades(report, std::cout);
        return 0;
    }
    if (ambiguous) {
        print_ambiguous(report, std::cout);
        return 0;
    }

    std::size_t failing = 0;
    std::size_t noted = 0;
    for (const Fault& fault : report.faults) {
        const bool counts = !report_only || fault.kind == FaultKind::content;
        (counts ? failing : noted) += 1;
        std::cout << (counts ? "" : "(report only) ") << describe(fault) << "\n";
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
