// run-scenario: plays a driver scenario file and checks the answers.
//
// A scenario is a text file of lines:
//   # comment                 ignored, as are empty lines
//   @options ARGS...          driver options (before the first command)
//   @file SOURCE [TARGET]     copy a fixture (relative to the scenario) into the work folder
//   @no-content               start in an empty folder instead of a copy of the content
//   > COMMAND                 a driver command
//   = ANSWER                  the previous command's answer, exactly
//   ~ TEXT                    the previous command's answer contains TEXT
//   ! TEXT                    the previous command's answer does not contain TEXT
//   $ FILE = TEXT             the work folder's FILE holds exactly TEXT (\r and \n escapes)
// A command without an expectation must not answer an error.
#include "driver.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: run-scenario FILE\n";
        return 2;
    }
    fs::path script = fs::absolute(argv[1]);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "cannot read " << script << "\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }

    fs::path work = fs::temp_directory_path() / ("cosmolark-scenario-" + script.stem().string() +
                                                 "-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    bool copy_content = true;
    std::vector<std::string> option_args;
    std::vector<std::pair<fs::path, std::string>> fixtures;
    for (const auto& line : lines) {
        if (line.rfind("@options", 0) == 0) {
            std::istringstream words(line.substr(8));
            for (std::string w; words >> w;)
                option_args.push_back(w);
        } else if (line.rfind("@file ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string source, target;
            words >> source >> target;
            fs::path src = script.parent_path() / source;
            fixtures.emplace_back(src, target.empty() ? src.filename().string() : target);
        } else if (line == "@no-content") {
            copy_content = false;
        }
    }
    if (copy_content) {
        // Only the delivered content: a player file left in the build's content
        // folder by a hand-run driver must not leak into a scenario.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(cosmo::default_content_dir(), ec)) {
            if (entry.path().filename() == "cosmolark.txt") continue;
            fs::copy(entry.path(), work / entry.path().filename(), fs::copy_options::recursive, ec);
            if (ec) break;
        }
        if (ec) {
            std::cerr << "cannot copy the content folder: " << ec.message() << "\n";
            return 2;
        }
    }
    for (const auto& [src, target] : fixtures) {
        std::error_code ec;
        fs::copy_file(src, work / target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::cerr << "cannot copy fixture " << src << ": " << ec.message() << "\n";
            return 2;
        }
    }
    option_args.insert(option_args.begin(), {"--dir", work.string()});

    std::string error;
    auto options = cosmo::parse_driver_options(option_args, error);
    if (!options) {
        std::cerr << "bad @options: " << error << "\n";
        return 2;
    }
    cosmo::Driver driver {std::move(*options)};
    if (!driver.start(error)) {
        std::cerr << error << "\n";
        return 2;
    }

    int failures = 0;
    int checks = 0;
    std::string last_command, last_answer;
    bool expectation_seen = true;
    auto fail = [&](std::size_t line_no, const std::string& what) {
        ++failures;
        std::cerr << script.filename().string() << ":" << line_no << ": " << what << "\n";
    };
    auto check_unexpected_error = [&](std::size_t line_no) {
        if (!expectation_seen && last_answer.rfind("error:", 0) == 0)
            fail(line_no, "`" + last_command + "` answered " + last_answer);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::size_t line_no = i + 1;
        if (line.rfind("> ", 0) == 0) {
            check_unexpected_error(line_no);
            last_command = line.substr(2);
            last_answer = driver.execute(last_command);
            expectation_seen = false;
        } else if (line.rfind("= ", 0) == 0 || line == "=") {
            expectation_seen = true;
            ++checks;
            std::string want = line.size() > 2 ? line.substr(2) : "";
            if (last_answer != want)
                fail(line_no, "`" + last_command + "`\n  expected: " + want +
                                  "\n  answered: " + last_answer);
        } else if (line.rfind("~ ", 0) == 0 || line.rfind("! ", 0) == 0) {
            expectation_seen = true;
            ++checks;
            bool found = last_answer.find(line.substr(2)) != std::string::npos;
            if (found != (line[0] == '~'))
                fail(line_no, "`" + last_command + "`\n  " +
                                  (line[0] == '~' ? "lacks: " : "should not contain: ") +
                                  line.substr(2) + "\n  answered: " + last_answer);
        } else if (line.rfind("$ ", 0) == 0) {
            ++checks;
            auto eq = line.find(" = ");
            std::string file = line.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            std::string want = eq == std::string::npos ? "" : unescape(line.substr(eq + 3));
            std::string have = fs::exists(work / file) ? read_all(work / file) : "<missing>";
            if (have != want) fail(line_no, "file " + file + " holds: " + have);
        }
        if (driver.quit_requested()) break;
    }
    check_unexpected_error(lines.size());
    fs::remove_all(work);
    std::cout << script.filename().string() << ": " << (checks - failures) << " passed, "
              << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
