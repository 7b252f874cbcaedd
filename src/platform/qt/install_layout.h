#pragma once

#include <QLibrary>
#include <QString>

#include <optional>

namespace cosmo {

// Where the game's content is read and where its player file is kept.
//
// Two layouts exist, told apart by where the content sits, never by permissions (root may write
// anywhere, which would put an installed game's scores into the installation):
//  - portable: a folder "content" beside the program (the build folder, a copy on a stick); the
//    player file stays in that folder, as it always has;
//  - installed: the content in the installed content folder (../share/cosmolark/) relative to
//    the program's folder, so a relocated installation works too; the player file is
//    "cosmolark.txt" in the player's own data folder, and nothing is ever written into the
//    installation.
struct InstallLayout {
    QString content_folder;
    QString player_file; // absolute path; empty when no place for it was found
    bool installed = false;
    // Why there is no player file, in words the player can act on; empty when there is one.
    QString player_file_problem;
};

// The player's own data folder for this program, by the XDG rule: $XDG_DATA_HOME when it is an
// absolute path (a relative one is ignored), else .local/share in the home folder: $HOME when it
// is absolute, else the account's home folder from the user database. Empty when none of them
// gives an absolute folder.
QString user_data_folder(const QString& xdg_data_home, const QString& home,
                         const QString& account_home);
// The same from this process's environment and account.
QString user_data_folder();

// The layout for a program that runs from program_folder. player_file_choice, when not empty,
// names the player file instead (a class's shared folder); a relative name is taken relative to
// start_folder, the folder the program was started from. user_data_folder is the player's own
// data folder for this program (see user_data_folder()); when it is empty in an installed
// layout, or the player file would lie inside the installed content, the layout has no player
// file and says why. No layout when no content folder is found.
std::optional<InstallLayout> find_install_layout(const QString& program_folder,
                                                 const QString& player_file_choice,
                                                 const QString& start_folder,
                                                 const QString& user_data_folder);

// The installed content folder relative to the program's folder.
QString installed_content_relative_path();

// Loads a module the game opens at run time (sound, speech) and returns its entry point: the
// module sits beside the program in a build folder or a portable copy, in the installed module
// folder (../lib/<multiarch triplet>/cosmolark/) when installed. `name` is the module's base name,
// as QLibrary takes it. nullptr, with the reason in `error`, when no copy loads.
QFunctionPointer load_module_entry(QLibrary& module, const QString& program_folder,
                                   const char* name, const char* entry, QString& error);

} // namespace cosmo
