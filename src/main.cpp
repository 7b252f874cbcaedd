// cosmolark: the game in real windows.
#include "app/app.h"
#include "class_results/class_records.h"
#include "class_results/results_csv.h"
#include "class_results_qt/class_results_window.h"
#include "platform/class_file.h"
#include "platform/desktop.h"
#include "platform/qt/command_line.h"
#include "platform/qt/font_preload.h"
#include "platform/qt/install_layout.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/stage_control.h"
#include "platform/seqfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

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

// --make-class-file: makes or checks a shared player file and says what it found.
int make_class_file(const QString& file) {
    const std::string path = file.toStdString();
    const cosmo::ClassFileReport report = cosmo::make_class_file(path);
    std::printf("%s", cosmo::report_text(path, report).c_str());
    return report.usable ? 0 : 1;
}

// --export-results: the class results of the player file as CSV, without a display.
int export_results(const QString& player_file, const QString& out) {
    if (player_file.isEmpty()) {
        std::fprintf(stderr, "cosmolark: no player file to export; name one with --player-file\n");
        return 1;
    }
    const std::optional<cosmo::ClassRecords> records =
        cosmo::read_class_records(player_file.toStdString());
    if (!records) {
        std::fprintf(stderr, "cosmolark: the player file \"%s\" cannot be read\n",
                     qPrintable(player_file));
        return 1;
    }
    if (records->damaged_lines > 0)
        std::fprintf(stderr, "cosmolark: %zu %s could not be read and %s left out\n",
                     records->damaged_lines, records->damaged_lines == 1 ? "line" : "lines",
                     records->damaged_lines == 1 ? "was" : "were");
    std::string reason;
    if (!cosmo::write_text_file(out.toStdString(), cosmo::results_csv(*records), reason)) {
        std::fprintf(stderr, "cosmolark: cannot write \"%s\": %s\n", qPrintable(out),
                     reason.c_str());
        return 1;
    }
    return 0;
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
    // The player file a teacher's task reads: the one named, else the one in use.
    const QString player_file_in_use = !player_file_choice.isEmpty()
                                           ? QFileInfo(player_file_choice).absoluteFilePath()
                                           : (layout ? layout->player_file : QString());
    if (!line.help && !line.make_class_file.isEmpty()) return make_class_file(line.make_class_file);
    if (!line.help && !line.export_results.isEmpty())
        return export_results(player_file_in_use, line.export_results);
    if (line.help) {
        std::printf("%s", qPrintable(cosmo::command_line_help(
                              layout && !layout->player_file.isEmpty()
                                  ? QDir::toNativeSeparators(layout->player_file)
                              : layout ? QStringLiteral("(none) ") + layout->player_file_problem
                                       : QStringLiteral("(no content folder found)"))));
        return 0;
    }

    // The game's language: --lang, else the one chosen in an earlier game, else the desktop's.
    std::unique_ptr<cosmo::QtTranslation> translations;
    if (layout) {
        translations = std::make_unique<cosmo::QtTranslation>(layout->content_folder);
        std::vector<std::string> shipped;
        QString listed;
        for (const cosmo::Language& language : translations->languages()) {
            shipped.push_back(language.code);
            listed += QStringLiteral("\n  %1  %2")
                          .arg(QString::fromStdString(language.code),
                               QString::fromStdString(language.own_name));
        }
        const std::string asked = line.language.toStdString();
        if (!asked.empty() && std::find(shipped.begin(), shipped.end(), asked) == shipped.end()) {
            std::fprintf(stderr,
                         "cosmolark: --lang: this installation has no language \"%s\"; it has:%s\n",
                         asked.c_str(), qPrintable(listed));
            return 2;
        }
        cosmo::LanguageWishes wishes;
        wishes.command_line = asked;
        wishes.remembered = cosmo::remembered_language();
        wishes.language_variable = qEnvironmentVariable("LANGUAGE").toStdString();
        wishes.lc_all = qEnvironmentVariable("LC_ALL").toStdString();
        wishes.lc_messages = qEnvironmentVariable("LC_MESSAGES").toStdString();
        wishes.lang = qEnvironmentVariable("LANG").toStdString();
        translations->load(cosmo::choose_language(wishes, shipped));
    }

    cosmo::FontPreload fonts;
    const QtMessageHandler qt_messages = qInstallMessageHandler(no_display_handler);
    QApplication application(argc, argv);
    qInstallMessageHandler(qt_messages);
    QGuiApplication::setDesktopFileName(QStringLiteral(COSMOLARK_APP_ID));
    // The game decides when it ends: closing its last window ends it, a
    // hidden window that is still loaded keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    // Installed now that there is an application, so that the teacher's window follows it too.
    if (translations) translations->install();

    if (line.class_results) {
        // The teacher's window on its own, without the game.
        QApplication::setQuitOnLastWindowClosed(true);
        cosmo::ClassResultsWindow window(
            line.class_results_file.isEmpty()
                ? player_file_in_use
                : QFileInfo(line.class_results_file).absoluteFilePath());
        window.show();
        return application.exec();
    }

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
    host.use_translations(*translations);
    host.set_speech_language(translations->language());
    // The windows are scaled to fit the screen unless the player chose their
    // original size, in an earlier game or on the command line.
    host.start_at_original_size(line.original_size || cosmo::remembered_original_size());
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    cosmo::App app {desktop};
    // The sign-in's Teacher menu opens the Class Results window of the player file in use.
    std::unique_ptr<cosmo::ClassResultsWindow> class_results;
    desktop.show_class_results = [&class_results](const std::string& file) {
        const QString path = QString::fromStdString(file);
        if (!class_results) {
            class_results = std::make_unique<cosmo::ClassResultsWindow>(path);
        } else {
            class_results->reload();
        }
        class_results->show();
        class_results->raise();
        class_results->activateWindow();
    };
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
