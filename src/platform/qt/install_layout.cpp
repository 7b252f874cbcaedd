#include "platform/qt/install_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace cosmo {

namespace {

// The catalogue is the one file without which the game cannot start; a folder that holds it is
// taken for the content folder.
bool holds_content(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(QStringLiteral("solar4z_numb.txt"))).isFile();
}

} // namespace

// The build names both installed folders relative to the program's folder (share/cosmolark and
// lib/<multiarch triplet>/cosmolark in a Debian layout), so a relocated installation works too.
QString installed_content_relative_path() {
    return QStringLiteral(COSMOLARK_INSTALLED_CONTENT);
}

QFunctionPointer load_module_entry(QLibrary& module, const QString& program_folder,
                                   const char* name, const char* entry, QString& error) {
    const QDir program(program_folder);
    // QLibrary adds the platform's prefix and suffix to the base name itself.
    const QString places[] = {
        program.filePath(QLatin1String(name)),
        QDir::cleanPath(program.filePath(QStringLiteral(COSMOLARK_INSTALLED_MODULES) + "/" + name)),
    };
    for (const QString& place : places) {
        module.setFileName(place);
        if (QFunctionPointer function = module.resolve(entry)) return function;
        error = module.errorString();
    }
    return nullptr;
}

std::optional<InstallLayout> find_install_layout(const QString& program_folder,
                                                 const QString& player_file_choice,
                                                 const QString& start_folder,
                                                 const QString& user_data_folder) {
    const QDir program(program_folder);
    InstallLayout layout;
    const QString beside = program.filePath(QStringLiteral("content"));
    const QString installed = QDir::cleanPath(program.filePath(installed_content_relative_path()));
    if (holds_content(beside)) {
        layout.content_folder = QDir::cleanPath(beside);
        layout.player_file = QDir(layout.content_folder).filePath(QStringLiteral("cosmolark.txt"));
    } else if (holds_content(installed)) {
        layout.content_folder = installed;
        layout.installed = true;
        if (QDir::isAbsolutePath(user_data_folder))
            layout.player_file = QDir(user_data_folder).filePath(QStringLiteral("cosmolark.txt"));
    } else {
        return std::nullopt;
    }
    if (!player_file_choice.isEmpty()) {
        layout.player_file =
            QDir::cleanPath(QDir(start_folder).absoluteFilePath(player_file_choice));
    }
    if (layout.player_file.isEmpty()) {
        layout.player_file_problem =
            QStringLiteral("Cosmolark found no folder for your scores, so they will not be saved. "
                           "Set HOME to your home folder (or XDG_DATA_HOME to a full path), or "
                           "start the game with --player-file FILE.");
        return layout;
    }
    layout.player_file = QDir::cleanPath(layout.player_file);
    // The installed content belongs to the system: scores never go there, whoever runs the game.
    if (layout.installed && layout.player_file.startsWith(layout.content_folder + "/")) {
        layout.player_file_problem =
            QStringLiteral("Cosmolark will not keep scores inside its installed content (%1), so "
                           "they will not be saved. Choose another file with --player-file FILE.")
                .arg(QDir::toNativeSeparators(layout.player_file));
        layout.player_file.clear();
    }
    return layout;
}

QString user_data_folder(const QString& xdg_data_home, const QString& home,
                         const QString& account_home) {
    const QString id = QStringLiteral(COSMOLARK_APP_ID);
    if (QDir::isAbsolutePath(xdg_data_home))
        return QDir::cleanPath(xdg_data_home + QLatin1Char('/') + id);
    for (const QString& folder : {home, account_home})
        if (QDir::isAbsolutePath(folder))
            return QDir::cleanPath(folder + QStringLiteral("/.local/share/") + id);
    return {};
}

QString user_data_folder() {
    QString account_home;
    // The user database's home, for a session started without HOME (a service, su -).
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        account_home = QFile::decodeName(found->pw_dir);
    return user_data_folder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                            account_home);
}

} // namespace cosmo
