#pragma once

#include <QSettings>

namespace cosmo {

// Where the game keeps the player's choices from one start to the next
// (original size, language): the desktop's usual place for an application's
// settings.
inline QSettings game_settings() {
    return QSettings(QStringLiteral("Cosmolark"), QStringLiteral("Cosmolark"));
}

} // namespace cosmo
