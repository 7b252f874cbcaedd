#include "picture_files.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace cosmo::pictures {

namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

bool write_bmp24(const QImage& image, const QString& file) {
    // Premultiplied pixels over black are exactly their stored colour values.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<std::uint32_t>(src.width());
    const auto height = static_cast<std::uint32_t>(src.height());
    const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = row_bytes * height;
    const std::uint32_t header_bytes = 14 + 40;

    std::vector<char> out;
    out.reserve(header_bytes + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, header_bytes + pixel_bytes);
    put32(out, 0);            // reserved
    put32(out, header_bytes); // offset of the pixels
    put32(out, 40);           // size of BITMAPINFOHEADER
    put32(out, width);
    put32(out, height); // positive: rows run from the bottom up
    put16(out, 1);      // planes
    put16(out, 24);     // bits per pixel
    put32(out, 0);      // BI_RGB, no compression
    put32(out, pixel_bytes);
    put32(out, 2835); // 72 dots per inch, horizontally
    put32(out, 2835); // and vertically
    put32(out, 0);    // colours in the palette
    put32(out, 0);    // important colours
    for (int y = src.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            out.push_back(static_cast<char>(qBlue(line[x])));
            out.push_back(static_cast<char>(qGreen(line[x])));
            out.push_back(static_cast<char>(qRed(line[x])));
        }
        for (std::uint32_t pad = width * 3; pad < row_bytes; ++pad)
            out.push_back(0);
    }

    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(out.data(), static_cast<qint64>(out.size())) == static_cast<qint64>(out.size());
}

bool write_png(const QImage& image, const QString& file) {
    return image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG");
}

} // namespace cosmo::pictures
