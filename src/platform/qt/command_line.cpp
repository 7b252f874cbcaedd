#include "platform/qt/command_line.h"

namespace cosmo {

CommandLine read_command_line(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
        } else if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            line.version = true;
        } else if (arg == QLatin1String("--original-size")) {
            line.original_size = true;
        } else if (arg == QLatin1String("--player-file")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                line.error = QStringLiteral("--player-file needs the name of a file");
                return line;
            }
            line.player_file = arguments[++i];
        } else if (arg.startsWith(QLatin1String("--player-file="))) {
            line.player_file = arg.mid(static_cast<qsizetype>(sizeof("--player-file=") - 1));
            if (line.player_file.isEmpty()) {
                line.error = QStringLiteral("--player-file needs the name of a file");
                return line;
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            line.error = QStringLiteral("unknown option %1").arg(arg);
            return line;
        }
        // Single-dash arguments and their values belong to Qt, which reads them itself.
    }
    return line;
}

QString command_line_help(const QString& player_file) {
    QString text;
    text += QStringLiteral("Usage: cosmolark [OPTION]...\n");
    text += QStringLiteral("Cosmolark, an astronomy learning game: study 38 subjects, play the "
                           "matching game, take the IQ test.\n\n");
    text += QStringLiteral("  --player-file FILE   keep the players' scores in FILE (for example "
                           "in a class's shared folder)\n");
    text += QStringLiteral("  --original-size      show the windows at their designed size instead "
                           "of scaled to fit the screen\n");
    text += QStringLiteral("  -h, --help           show this help and exit\n");
    text += QStringLiteral("  -v, --version        show the version and exit\n\n");
    text += QStringLiteral("The environment variable %1 names the player file too; "
                           "--player-file wins over it.\n")
                .arg(QLatin1String(player_file_variable));
    text += QStringLiteral("Scores are kept in: %1\n").arg(player_file);
    return text;
}

} // namespace cosmo
