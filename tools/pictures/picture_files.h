#pragma once

#include <QImage>
#include <QString>

namespace cosmo::pictures {

// Writes an uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows padded to
// four bytes). Any transparency is laid over black first. Returns false when the file cannot
// be written.
bool write_bmp24(const QImage& image, const QString& file);

// Writes a PNG that keeps the picture's transparency.
bool write_png(const QImage& image, const QString& file);

} // namespace cosmo::pictures
