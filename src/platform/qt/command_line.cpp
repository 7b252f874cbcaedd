/*
 * Turns the program's arguments into a CommandLine and builds the --help text. read_command_line
 * walks the arguments once, trying each known double-dash option in turn; options with a required
 * value go through take_value, which consumes the next argument in the separate form and records a
 * message in error when the value is missing. The first error stops the walk, and the partly
 * filled result is returned. Arguments without a leading "--" that are not taken as a value are
 * skipped.
 */
#include "platform/qt/command_line.h"

namespace cosmo {

namespace {

// An option that takes a value, as "--option VALUE" or "--option=VALUE". True
// when arg is that option; the value, or an error that says what is missing,
// goes into value and line.
bool take_value(const QStringList& arguments, qsizetype& i, const char* option, QString& value,
                CommandLine& line, const char* what) {
    // Returns true whenever arg is this option, even when its value is missing, so the caller
    // stops trying other options and checks line.error instead.
    const QString& arg = arguments[i];
    const QString name = QLatin1String(option);
    if (arg == name) {
        // The separate form takes the next argument as it stands, whatever it begins with; only
        // its absence or emptiness is an error, e.g. "--lang" as the last argument gives "--lang
        // needs a language code".
        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
            line.error = QStringLiteral("%1 needs %2").arg(name, QLatin1String(what));
            return true;
        }
        // Advances i past the value so the caller's loop does not read it as an option.
        value = arguments[++i];
        return true;
    }
    // The option must be followed directly by "=", so "--language" is not taken for "--lang";
    // "--lang=es" gives "es", while "--lang=" sets an error.
    if (!arg.startsWith(name + QLatin1Char('='))) return false;
    value = arg.mid(name.size() + 1);
    if (value.isEmpty()) line.error = QStringLiteral("%1 needs %2").arg(name, QLatin1String(what));
    return true;
}

bool take_file(const QStringList& arguments, qsizetype& i, const char* option, QString& value,
               CommandLine& line) {
    return take_value(arguments, i, option, value, line, "the name of a file");
}

} // namespace

CommandLine read_command_line(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Tested first and returning at once on error; on success only the value is filled and the
        // walk goes on.
        if (take_file(arguments, i, "--make-class-file", line.make_class_file, line) ||
            take_file(arguments, i, "--export-results", line.export_results, line)) {
            if (!line.error.isEmpty()) return line;
        } else if (arg == QLatin1String("--class-results")) {
            line.class_results = true;
            // The file is optional: a following word that is not an option names it.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')) &&
                !arguments[i + 1].isEmpty())
                line.class_results_file = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--class-results="))) {
            line.class_results = true;
            // sizeof counts the literal's terminating null, hence the minus one: the prefix is 16
            // characters, so "--class-results=a.txt" gives "a.txt". An empty value is accepted
            // here and leaves the file empty.
            line.class_results_file =
                arg.mid(static_cast<qsizetype>(sizeof("--class-results=") - 1));
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
        } else if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            line.version = true;
        } else if (arg == QLatin1String("--original-size")) {
            line.original_size = true;
        } else if (take_file(arguments, i, "--player-file", line.player_file, line) ||
                   take_value(arguments, i, "--lang", line.language, line, "a language code")) {
            if (!line.error.isEmpty()) return line;
        } else if (arg.startsWith(QLatin1String("--"))) {
            line.error = QStringLiteral("unknown option %1").arg(arg);
            return line;
        }
        // Single-dash arguments and their values belong to Qt, which reads them itself.
    }
    return line;
}

// Built from fixed English lines; only the environment variable's name and player_file are filled
// in, the latter shown exactly as passed.
QString command_line_help(const QString& player_file) {
    QString text;
    text += QStringLiteral("Usage: cosmolark [OPTION]...\n");
    text += QStringLiteral("Cosmolark, an astronomy learning game: study 38 subjects, play the "
                           "matching game, take the IQ test.\n\n");
    text += QStringLiteral("  --player-file FILE   keep the players' scores in FILE (for example "
                           "in a class's shared folder)\n");
    text += QStringLiteral("  --lang CODE          play in the language CODE (en English, es "
                           "Spanish ...) this time,\n"
                           "                       instead of the desktop's language or the one "
                           "chosen in Settings\n");
    text += QStringLiteral("  --original-size      show the windows at their designed size instead "
                           "of scaled to fit the screen\n");
    text += QStringLiteral("\nFor teachers:\n");
    text +=
        QStringLiteral("  --make-class-file FILE   make an empty player file that every member of "
                       "its folder's\n"
                       "                           group can add scores to (or check the one "
                       "there) and exit\n");
    text +=
        QStringLiteral("  --class-results [FILE]   show the Class Results window of FILE (by "
                       "default the player\n"
                       "                           file in use): sort, filter, export, print\n");
    text += QStringLiteral("  --export-results OUT.csv write the class results of the player file "
                           "in use to OUT.csv\n"
                           "                           and exit (no display needed)\n\n");
    text += QStringLiteral("  -h, --help           show this help and exit\n");
    text += QStringLiteral("  -v, --version        show the version and exit\n\n");
    text += QStringLiteral("The environment variable %1 names the player file too; "
                           "--player-file wins over it.\n")
                .arg(QLatin1String(player_file_variable));
    text += QStringLiteral("Scores are kept in: %1\n").arg(player_file);
    text += QStringLiteral(
        "\nSetting up a class (once, as the teacher, with administrator rights):\n"
        "  1. Make a group for the class and put every pupil's account in it:\n"
        "       sudo addgroup class5b; sudo adduser ann class5b; sudo adduser bob class5b\n"
        "  2. Make a shared folder of that group that passes its group on to new files:\n"
        "       sudo mkdir -p /srv/class5b; sudo chgrp class5b /srv/class5b;\n"
        "       sudo chmod 2770 /srv/class5b\n"
        "  3. Make the class file:  cosmolark --make-class-file /srv/class5b/cosmolark.txt\n"
        "  4. Start the game for the class with --player-file /srv/class5b/cosmolark.txt (in\n"
        "     the menu entry's Exec line, or COSMOLARK_PLAYER_FILE in the pupils' profile).\n"
        "  5. See the results:  cosmolark --class-results /srv/class5b/cosmolark.txt\n"
        "Pupils log out and in again after being added to the group.\n");
    return text;
}

} // namespace cosmo
