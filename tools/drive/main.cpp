// cosmolark-drive: the game on the headless host, one command per input line.
#include "driver.h"
#include "platform/seqfile.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A file size limit makes a score's write fail, which the game reports, instead of ending it.
    cosmo::ignore_file_size_signal();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = cosmo::parse_driver_options(args, error);
    if (!options) {
        std::cerr << "cosmolark-drive: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << cosmo::driver_usage();
        return 0;
    }
    cosmo::Driver driver {std::move(*options)};
    if (!driver.start(error)) {
        std::cerr << "cosmolark-drive: " << error << "\n";
        return 2;
    }
    std::string line;
    while (!driver.quit_requested() && std::getline(std::cin, line)) {
        std::cout << driver.execute(line) << std::endl;
    }
    return 0;
}
