#include "platform/qt/install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace cosmo {

namespace {

// The catalogue is the one file without which the game cannot start; a folder that holds it is
// taken for the content folder.
bool holds_content(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(QStringLiteral("solar4z_numb.txt"))).isFile();
}

} // namespace

QString installed_content_relative_path() {
    return QStringLiteral("../share/") + QStringLiteral(COSMOLARK_APP_ID);
}

QFunctionPointer load_module_entry(QLibrary& module, const QString& program_folder,
                                   const char* name, const char* entry, QString& error) {
    const QDir program(program_folder);
    // QLibrary adds the platform's prefix and suffix to the base name itself.
    const QString places[] = {
        program.filePath(QLatin1String(name)),
        QDir::cleanPath(program.filePath(QStringLiteral("../lib/") +
                                         QStringLiteral(COSMOLARK_APP_ID) + "/" + name)),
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
        layout.player_file = QDir(user_data_folder).filePath(QStringLiteral("cosmolark.txt"));
    } else {
        return std::nullopt;
    }
    if (!player_file_choice.isEmpty()) {
        layout.player_file =
            QDir::cleanPath(QDir(start_folder).absoluteFilePath(player_file_choice));
    }
    layout.player_file = QDir::cleanPath(layout.player_file);
    return layout;
}

} // namespace cosmo
