// cosmolark: the game in real windows.
#include "app/app.h"
#include "platform/desktop.h"
#include "platform/qt/font_preload.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/stage_control.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    cosmo::FontPreload fonts;
    QApplication application(argc, argv);
    // The game decides when it ends: closing its last window ends it, a
    // hidden window that is still loaded keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);

    // Files are opened by bare name in the folder that holds the content.
    const QString content = QCoreApplication::applicationDirPath() + QStringLiteral("/content");
    if (!QDir(content).exists() || !QDir::setCurrent(content)) {
        const QString message =
            QStringLiteral("Cosmolark cannot find its content folder:\n%1\n\nPlease reinstall the "
                           "game so that this folder is next to the program.")
                .arg(QDir::toNativeSeparators(content));
        std::fprintf(stderr, "cosmolark: %s\n", qPrintable(message));
        QMessageBox::critical(nullptr, QStringLiteral("Cosmolark"), message);
        return 1;
    }

    cosmo::QtHost host;
    // The windows are scaled to fit the screen unless the player chose their
    // original size, in an earlier game or on the command line.
    host.start_at_original_size(
        QCoreApplication::arguments().contains(QStringLiteral("--original-size")) ||
        cosmo::remembered_original_size());
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    cosmo::App app {desktop};

    // For the start-up benchmark: report the time to the first painted window and stop.
    if (qEnvironmentVariableIntValue("COSMOLARK_EXIT_AFTER_FIRST_PAINT") == 1) {
        host.on_first_paint = [&started] {
            QTimer::singleShot(0, [&started] {
                std::printf("first paint after %lld ms\n",
                            static_cast<long long>(started.elapsed()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        };
    }

    host.dispatch([&app] { app.start(); });
    if (host.ended()) return 0;
    return application.exec();
}
