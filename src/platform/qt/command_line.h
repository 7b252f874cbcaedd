#pragma once

#include <QString>
#include <QStringList>

namespace cosmo {

// What the command line asks of the game. Options of Qt itself (a single dash: -platform,
// -display, -style ...) are left to Qt; only the game's own double-dash options are read here.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool original_size = false; // the windows at their designed size, for this run
    QString player_file;        // empty: the layout's own player file
    QString language;           // --lang CODE: the game's language for this run
    // The teacher's tasks; each runs instead of the game.
    QString make_class_file;    // --make-class-file FILE: make or check a shared player file
    bool class_results = false; // --class-results [FILE]: the Class Results window
    QString class_results_file; // its FILE; empty: the player file in use
    QString export_results;     // --export-results OUT.csv: the class results as CSV
    QString error;              // not empty: the command line cannot be used (exit code 2)
};

// Reads the arguments after the program's name.
CommandLine read_command_line(const QStringList& arguments);

// The text of --help; player_file says where scores are kept with these options.
QString command_line_help(const QString& player_file);

// Name of the environment variable that names another player file, like --player-file.
inline constexpr const char* player_file_variable = "COSMOLARK_PLAYER_FILE";

} // namespace cosmo
