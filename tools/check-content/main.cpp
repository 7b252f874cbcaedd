// check-content: reads a content folder (the catalogue and the 38 essays) with
// the game's own readers and reports every fault with its file and line.
//
//   check-content [FOLDER]            every fault; exit status 1 when there is any
//   check-content --show N [FOLDER]   subject N's essay cut into numbered
//                                     paragraphs and sentences, each clue beside
//                                     its sentence, then the subject's faults

#include "content_check.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string folder = ".";
    int show = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show" && i + 1 < argc) {
            show = std::atoi(argv[++i]);
            if (show < 1 || show > 38) {
                std::cerr << "check-content: --show takes a subject number from 1 to 38\n";
                return 2;
            }
        } else if (arg == "--help" || arg == "-h" || (!arg.empty() && arg[0] == '-')) {
            std::cerr << "usage: check-content [--show N] [FOLDER]\n";
            return 2;
        } else {
            folder = arg;
        }
    }

    using namespace cosmo::content_check;
    if (show > 0) {
        show_subject(folder, show, std::cout);
        return 0;
    }
    const std::vector<Fault> faults = check_content(folder);
    for (const Fault& fault : faults)
        std::cout << describe(fault) << "\n";
    if (!faults.empty()) {
        std::cout << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in "
                  << folder << "\n";
        return 1;
    }
    std::cout << "content of " << folder << " passes every check\n";
    return 0;
}
