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

} // namespace cosmo
