#include "live_game.h"

#include "platform/qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace cosmo::live {

ContentCopy::ContentCopy(const QString& built_content) {
    if (!folder_.isValid()) return;
    QDir source(built_content);
    if (!source.exists()) return;
    QDirIterator files(built_content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = source.relativeFilePath(file);
        if (relative == QStringLiteral("cosmolark.txt")) continue;
        const QString target = folder_.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target)) return;
    }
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

FormWindow* shown_window() {
    FormWindow* last = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<FormWindow*>(widget);
        if (!window || !window->isVisible() || window->detached()) continue;
        if (window->isActiveWindow()) return window;
        last = window;
    }
    return last;
}

namespace {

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

void idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace cosmo::live
