#pragma once

#include "platform/headless/headless_host.h"
#include "platform/translation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cosmo {

class App;
class Control;
class Desktop;
class Form;

struct DriverOptions {
    std::string dir; // empty: the content folder beside the executable
    // --player-file: the player file in use instead of the one in the working
    // folder, as the program's own --player-file (a class's shared file).
    std::string player_file;
    // --lang: the game's language, as the program's own --lang; empty: English.
    std::string language;
    HeadlessHost::Options host;
    std::vector<int> answers;
    bool help = false; // --help: print the usage and start nothing
};

// What --help prints.
const char* driver_usage();

// Parses the driver's command-line options; on a fault returns nothing and
// sets error.
std::optional<DriverOptions> parse_driver_options(const std::vector<std::string>& args,
                                                  std::string& error);

// The game on the headless host, driven one command line at a time.
class Driver {
  public:
    explicit Driver(DriverOptions options);
    ~Driver();

    // Starts the game in the working folder; false when the folder is unusable.
    bool start(std::string& error);
    // Runs one command line and returns its one-line answer.
    std::string execute(const std::string& line);
    bool quit_requested() const { return quit_; }

  private:
    // Finds the command's row in the table and runs it.
    std::string command(const std::string& verb, const std::string& rest);
    // The commands, one handler each.
    std::string forms_command(const std::string& verb, const std::string& rest);
    std::string get_command(const std::string& verb, const std::string& rest);
    std::string dump_command(const std::string& verb, const std::string& rest);
    std::string click_command(const std::string& verb, const std::string& rest);
    std::string key_command(const std::string& verb, const std::string& rest);
    std::string keydown_command(const std::string& verb, const std::string& rest);
    std::string type_command(const std::string& verb, const std::string& rest);
    std::string select_command(const std::string& verb, const std::string& rest);
    std::string close_command(const std::string& verb, const std::string& rest);
    std::string advance_command(const std::string& verb, const std::string& rest);
    std::string answer_command(const std::string& verb, const std::string& rest);
    std::string messages_command(const std::string& verb, const std::string& rest);
    std::string sounds_command(const std::string& verb, const std::string& rest);
    std::string spoken_command(const std::string& verb, const std::string& rest);
    std::string beeps_command(const std::string& verb, const std::string& rest);
    std::string ended_command(const std::string& verb, const std::string& rest);
    std::string shot_command(const std::string& verb, const std::string& rest);
    std::string quit_command(const std::string& verb, const std::string& rest);
    Form* form_named(const std::string& name, std::string& error) const;
    Control* control_at(const std::string& ref, std::string& error) const;
    std::string get(const std::string& ref);
    std::string dump(const std::string& form_name);

    DriverOptions options_;
    HeadlessHost host_;
    std::unique_ptr<Translations> translations_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<App> app_;
    bool quit_ = false;
};

// The folder that holds the executable's content ("content" beside it).
std::string default_content_dir();

} // namespace cosmo
