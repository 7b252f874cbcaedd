#include "platform/qt/qt_text.h"

#include <array>

namespace cosmo {

namespace {

// Windows-1252 characters in 0x80..0x9F; 0 where the code is unassigned.
constexpr std::array<char16_t, 32> cp1252_high {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool to_cp1252(QChar c, char& out) {
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        out = static_cast<char>(u);
        return true;
    }
    for (std::size_t i = 0; i < cp1252_high.size(); ++i) {
        if (cp1252_high[i] != 0 && cp1252_high[i] == u) {
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

QChar cp1252_char(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        char16_t mapped = cp1252_high[byte - 0x80];
        return mapped ? QChar(mapped) : QChar(byte);
    }
    return QChar(byte);
}

QString to_qstring(std::string_view bytes) {
    if (is_utf8_text(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        out.append(cp1252_char(static_cast<unsigned char>(c)));
    return out;
}

std::string from_qstring(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        char byte = 0;
        if (!to_cp1252(c, byte)) return text.toStdString();
        out.push_back(byte);
    }
    return out;
}

QString with_line_breaks(std::string_view bytes) {
    QString text = to_qstring(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace cosmo
