#include "platform/qt/qt_keys.h"

#include "platform/units.h"

#include <QKeyEvent>

namespace cosmo {

int key_code(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key_enter;
    case Qt::Key_Escape:
        return key_escape;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    QString text = event.text();
    if (text.isEmpty()) return -1;
    char16_t c = text.at(0).unicode();
    if (c == 0 || c > 0xFF) return -1;
    return c;
}

std::optional<NavKey> nav_key_of(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
        return shift ? NavKey::shift_tab : NavKey::tab;
    case Qt::Key_Backtab:
        return NavKey::shift_tab;
    case Qt::Key_Left:
        return NavKey::left;
    case Qt::Key_Right:
        return NavKey::right;
    case Qt::Key_Up:
        return NavKey::up;
    case Qt::Key_Down:
        return NavKey::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return NavKey::enter;
    case Qt::Key_Space:
        return NavKey::space;
    case Qt::Key_Escape:
        return NavKey::escape;
    case Qt::Key_F11:
        return NavKey::f11;
    default:
        return std::nullopt;
    }
}

} // namespace cosmo
