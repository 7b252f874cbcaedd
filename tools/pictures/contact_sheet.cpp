/*
 * Lays images out row by row in a grid on a grey sheet. Each cell gets a lighter square with the
 * image scaled to fit and centred in it, and a caption in a strip below.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QPainter>

namespace cosmo::pictures {

QImage contact_sheet(const std::vector<SheetEntry>& entries, int columns, int cell) {
    const int gap = 8;
    const int caption = 20;
    const int count = static_cast<int>(entries.size());
    // Rounds up, so 7 entries in 3 columns give 3 rows.
    const int rows = (count + columns - 1) / columns;
    // With 3 columns and a cell of 100, the width is 8 + 3 × 108 = 332 pixels.
    QImage sheet(gap + columns * (cell + gap), gap + rows * (cell + caption + gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(70, 70, 78));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        const int x = gap + (i % columns) * (cell + gap);
        const int y = gap + (i / columns) * (cell + caption + gap);
        const QImage& img = entries[i].image;
        // The aspect ratio is kept: a 200×100 image in a 100-pixel cell becomes 100×50 and is
        // offset 25 pixels down.
        const QSize fit = img.size().scaled(cell, cell, Qt::KeepAspectRatio);
        const QRect target(x + (cell - fit.width()) / 2, y + (cell - fit.height()) / 2, fit.width(),
                           fit.height());
        p.fillRect(QRect(x, y, cell, cell), QColor(110, 110, 120));
        p.drawImage(target, img);
        p.setPen(Qt::white);
        p.drawText(QRect(x, y + cell, cell, caption), Qt::AlignCenter, entries[i].caption);
    }
    return sheet;
}

} // namespace cosmo::pictures
