#include "platform/qt/qt_style.h"

#include "platform/qt/qt_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace cosmo {

namespace {

// Free faces with the metrics of the faces the game names.
QStringList families_for(const QString& name) {
    QStringList families {name};
    QString lower = name.toLower();
    bool serif = lower.contains(QLatin1String("times")) ||
                 (lower.contains(QLatin1String("serif")) && !lower.contains(QLatin1String("sans")));
    if (serif) {
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos")
                 << QStringLiteral("DejaVu Serif");
    } else if (lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("mono"))) {
        families << QStringLiteral("Liberation Mono") << QStringLiteral("Cousine")
                 << QStringLiteral("DejaVu Sans Mono");
    } else {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo")
                 << QStringLiteral("DejaVu Sans");
    }
    return families;
}

} // namespace

QColor to_qcolor(int color) {
    return QColor(red_of(color), green_of(color), blue_of(color));
}

int font_pixel_size(double points) {
    if (!(points > 0)) points = 8.0;
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont to_qfont(const std::string& name, double points, bool bold, bool italic, bool underline) {
    QFont font;
    font.setFamilies(
        families_for(name.empty() ? QStringLiteral("MS Sans Serif") : to_qstring(name)));
    font.setPixelSize(font_pixel_size(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont to_qfont(const Font& font) {
    return to_qfont(font.name, font.size, font.bold, false, font.underline);
}

} // namespace cosmo
