/*
 * Drives the Qt build of the game for live runs. A copy of the built content, without its player
 * file, becomes the current folder, and the game starts through the host's dispatch. Windows are
 * then opened by level from a cleared desktop, the front one is found, and its menu bar is
 * flattened into caption paths, while a timer dismisses any modal message box.
 */
#include "live_game.h"

#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "session/navigation.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace cosmo::live {

// An invalid temporary folder, a missing source or a failed copy returns before ok_ is assigned;
// subfolders keep their relative paths.
ContentCopy::ContentCopy(const QString& built_content) {
    if (!folder_.isValid()) return;
    QDir source(built_content);
    if (!source.exists()) return;
    QDirIterator files(built_content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = source.relativeFilePath(file);
        // The player file is never copied, so player_file() names a path this copy leaves absent.
        if (relative == QStringLiteral("cosmolark.txt")) continue;
        const QString target = folder_.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target)) return;
    }
    // The copy becomes the current directory only after every file is copied, and ok_ reports
    // whether that worked.
    ok_ = QDir::setCurrent(folder_.path());
}

std::string ContentCopy::player_file() const {
    return folder_.filePath(QStringLiteral("cosmolark.txt")).toStdString();
}

LiveGame::LiveGame(const std::string& player_file) {
    host.attach(desktop);
    app.state.player_file = player_file;
}

void LiveGame::start() {
    host.dispatch([this] { app.start(); });
}

void open_window(LiveGame& game, int level, bool summary) {
    game.host.dispatch([&game, level, summary] {
        ProgramState& state = game.app.state;
        // Forms are force-unloaded with leaving_by_program at -1, set back to 0 before the new
        // window shows.
        state.leaving_by_program = -1;
        for (Form* form : game.desktop.loaded_forms())
            form->force_unload();
        state.leaving_by_program = 0;
        state.player_name = "Menu Walker";
        state.player_first_name = "Menu";
        state.current_level = level;
        state.current_subject = 1;
        if (summary)
            game.app.window(WindowName::score_summary).show();
        else
            window_for_level(game.app, level).show();
    });
    // 60 ms of event processing let the window appear before the caller looks for it.
    idle(60);
}

FormWindow* shown_window() {
    // Windows of their own on the desktop, and in full screen the windows
    // inside the backdrop, where the one raised last is in front.
    FormWindow* last = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* window = qobject_cast<FormWindow*>(widget);
        if (!window || !window->isVisible() || window->detached()) continue;
        // A child window counts only if it is the last visible, attached FormWindow among its
        // siblings, the one in front.
        if (!window->isWindow()) {
            const QObjectList& siblings = window->parentWidget()->children();
            auto front = std::find_if(siblings.rbegin(), siblings.rend(), [](QObject* o) {
                auto* w = qobject_cast<FormWindow*>(o);
                return w && w->isVisible() && !w->detached();
            });
            if (front == siblings.rend() || *front != window) continue;
        }
        // An active window wins at once; otherwise the last match in allWidgets order is returned,
        // or null if none.
        if (window->isActiveWindow()) return window;
        last = window;
    }
    return last;
}

namespace {

// Captions join with " > " down each submenu; separators and hidden actions are skipped, and only
// leaf actions are kept.
void collect(QMenu& menu, const QString& path, std::vector<MenuEntry>& entries) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString caption = path + QStringLiteral(" > ") + action->text();
        if (action->menu())
            collect(*action->menu(), caption, entries);
        else
            entries.push_back({action, caption});
    }
}

} // namespace

std::vector<MenuEntry> menu_entries(const FormWindow& window) {
    std::vector<MenuEntry> entries;
    QMenuBar* bar = window.menu_bar();
    if (!bar) return entries;
    for (QAction* title : bar->actions()) {
        if (title->isSeparator() || !title->isVisible()) continue;
        if (title->menu())
            collect(*title->menu(), title->text(), entries);
        else
            entries.push_back({title, title->text()});
    }
    return entries;
}

BoxAnswerer::BoxAnswerer(std::function<void(const QString&)> log)
    : timer_ {std::make_unique<QTimer>()} {
    // Every 25 ms, a modal message box has its title logged and its default button clicked, or is
    // rejected when it has none.
    QObject::connect(timer_.get(), &QTimer::timeout, [log = std::move(log)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        log(QStringLiteral("  box \"%1\" answered by default").arg(box->windowTitle()));
        if (QPushButton* button = box->defaultButton())
            button->click();
        else
            box->reject();
    });
    timer_->start(25);
}

BoxAnswerer::~BoxAnswerer() = default;

// A local event loop runs until the single-shot timer quits it, so events keep flowing while the
// caller waits.
void idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace cosmo::live
