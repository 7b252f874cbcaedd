// cosmolark-live: plays the real program in real windows, for tests that need
// a display (Xvfb with a window manager, see run_live.sh).
//
//   cosmolark-live monkey [--seed N] [--steps N] [--log FILE]
//   cosmolark-live menus [--log FILE]
//   cosmolark-live screen [--log FILE]
//
// Exits 0 when the run ends cleanly, 1 on a fault it found, 2 on a bad command
// line; a crash or a sanitizer report ends it at once, with the log naming the
// last step taken.
#include "live_game.h"
#include "menu_walk.h"
#include "monkey.h"
#include "screen_modes.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

int usage() {
    std::fprintf(stderr, "usage: cosmolark-live monkey [--seed N] [--steps N] [--log FILE]\n"
                         "       cosmolark-live menus [--log FILE]\n"
                         "       cosmolark-live screen [--log FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    unsigned long long seed = 1;
    int steps = 300;
    QString log_file;
    for (int i = 2; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc) return usage();
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (option == QStringLiteral("--seed"))
            seed = value.toULongLong(&ok);
        else if (option == QStringLiteral("--steps"))
            steps = value.toInt(&ok);
        else if (option == QStringLiteral("--log"))
            log_file = value;
        else
            return usage();
        if (!ok) return usage();
    }
    if (mode != QStringLiteral("monkey") && mode != QStringLiteral("menus") &&
        mode != QStringLiteral("screen"))
        return usage();

    QCoreApplication::setApplicationName(QStringLiteral(COSMOLARK_APP_ID));
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // Each line reaches the log file at once, so that a crash leaves the last step.
    QFile file(log_file);
    if (!log_file.isEmpty() && !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "cosmolark-live: cannot write %s\n", qPrintable(log_file));
        return 2;
    }
    auto log = [&file](const QString& line) {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        if (file.isOpen())
            file.write(bytes);
        else
            std::fputs(bytes.constData(), stdout);
    };

    cosmo::live::ContentCopy content(QApplication::applicationDirPath() +
                                     QStringLiteral("/content"));
    if (!content.ok()) {
        std::fprintf(stderr, "cosmolark-live: cannot copy the content folder\n");
        return 2;
    }
    if (mode == QStringLiteral("menus")) {
        const int faults = cosmo::live::walk_menus(content.player_file(), log);
        std::printf("menu walk: %d faults\n", faults);
        return faults == 0 ? 0 : 1;
    }
    if (mode == QStringLiteral("screen")) {
        const int faults = cosmo::live::check_screen_modes(content.player_file(), log);
        std::printf("screen modes: %d faults\n", faults);
        return faults == 0 ? 0 : 1;
    }
    cosmo::live::Monkey monkey(seed, steps, log);
    const int starts = monkey.run(content.player_file());
    std::printf("monkey: seed %llu, %d steps, the program started %d times, no fault\n", seed,
                steps, starts);
    return 0;
}
