// cosmolark: the game in real windows.
#include "app/app.h"
#include "platform/desktop.h"
#include "platform/qt/command_line.h"
#include "platform/qt/font_preload.h"
#include "platform/qt/install_layout.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/stage_control.h"
#include "platform/seqfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The folder of the running program, known before Qt starts (so that --help needs no display).
QString program_folder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return QString::fromStdString(self.parent_path().string());
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

// Tells the player that the game cannot start, in a box and on the terminal.
int cannot_start(const QString& message) {
    std::fprintf(stderr, "cosmolark: %s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QStringLiteral("Cosmolark"), message);
    return 1;
}

// While the application starts, Qt's platform messages are held back: when no
// window system can be reached Qt would print several lines and abort. The
// player gets one line instead, and the exit code the manual page gives.
void no_display_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "cosmolark: cannot open a window: no display could be reached "
                             "(set DISPLAY or WAYLAND_DISPLAY to a running desktop)\n");
        std::_Exit(1);
    }
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!platform) std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    // A file size limit (ulimit -f) makes a score's write fail, which the game reports and takes
    // back, instead of ending the game.
    cosmo::ignore_file_size_signal();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cosmo::CommandLine line = cosmo::read_command_line(arguments);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "cosmolark: %s\nTry 'cosmolark --help' for more information.\n",
                     qPrintable(line.error));
        return 2;
    }
    if (line.version) {
        std::printf("cosmolark %s\n", COSMOLARK_VERSION);
        return 0;
    }

    // The application id names the player's own data folder (~/.local/share/<id>/) and the
    // desktop entry; the window titles say "Cosmolark".
    QCoreApplication::setApplicationName(QStringLiteral(COSMOLARK_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(COSMOLARK_VERSION));
    QString player_file_choice = line.player_file;
    if (player_file_choice.isEmpty())
        player_file_choice = qEnvironmentVariable(cosmo::player_file_variable);
    const std::optional<cosmo::InstallLayout> layout =
        cosmo::find_install_layout(program_folder(argv[0]), player_file_choice, QDir::currentPath(),
                                   cosmo::user_data_folder());
    if (line.help) {
        std::printf("%s", qPrintable(cosmo::command_line_help(
                              layout && !layout->player_file.isEmpty()
                                  ? QDir::toNativeSeparators(layout->player_file)
                              : layout ? QStringLiteral("(none) ") + layout->player_file_problem
                                       : QStringLiteral("(no content folder found)"))));
        return 0;
    }

    cosmo::FontPreload fonts;
    const QtMessageHandler qt_messages = qInstallMessageHandler(no_display_handler);
    QApplication application(argc, argv);
    qInstallMessageHandler(qt_messages);
    QGuiApplication::setDesktopFileName(QStringLiteral(COSMOLARK_APP_ID));
    // The game decides when it ends: closing its last window ends it, a
    // hidden window that is still loaded keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    // Content files are opened by bare name in the folder that holds them.
    if (!layout || !QDir::setCurrent(layout->content_folder)) {
        return cannot_start(
            QStringLiteral("Cosmolark cannot find its content folder. It looks for a folder "
                           "\"content\" next to the program, or for\n%1\n\nPlease reinstall "
                           "the game.")
                .arg(QDir::toNativeSeparators(
                    QDir::cleanPath(QDir(program_folder(argv[0]))
                                        .filePath(cosmo::installed_content_relative_path())))));
    }
    // The player's data folder is made on the first start; if that fails the game itself says
    // that scores cannot be saved, and goes on.
    if (!layout->player_file.isEmpty())
        QDir().mkpath(QFileInfo(layout->player_file).absolutePath());

    cosmo::QtHost host;
    // The windows are scaled to fit the screen unless the player chose their
    // original size, in an earlier game or on the command line.
    host.start_at_original_size(line.original_size || cosmo::remembered_original_size());
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    cosmo::App app {desktop};
    app.state.player_file = layout->player_file.toStdString();
    if (!layout->player_file_problem.isEmpty()) {
        // Said once, before play; the game then plays without keeping scores.
        std::fprintf(stderr, "cosmolark: %s\n", qPrintable(layout->player_file_problem));
        if (qEnvironmentVariableIntValue("COSMOLARK_EXIT_AFTER_FIRST_PAINT") != 1)
            QMessageBox::warning(nullptr, QStringLiteral("Cosmolark"), layout->player_file_problem);
        app.state.player_file_warning_shown = true;
    }

    // For the start-up benchmark: report the time to the first painted window and stop.
    if (qEnvironmentVariableIntValue("COSMOLARK_EXIT_AFTER_FIRST_PAINT") == 1) {
        host.on_first_paint = [&started, &app] {
            QTimer::singleShot(0, [&started, &app] {
                // The count of known players lets the installed-game test see that the player
                // file was read.
                std::printf("first paint after %lld ms, %d players known\n",
                            static_cast<long long>(started.elapsed()), app.state.player_name_count);
                std::fflush(stdout);
                std::_Exit(0);
            });
        };
    }

    host.dispatch([&app] { app.start(); });
    if (host.ended()) return 0;
    return application.exec();
}
