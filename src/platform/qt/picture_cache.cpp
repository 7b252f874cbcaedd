#include "platform/qt/picture_cache.h"

#include "platform/qt/content_file.h"
#include "platform/qt/qt_text.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace cosmo {

namespace {

constexpr int cursor_size = 32;

// A picture without an alpha channel shows its surround in the colour of its
// top-left pixel: that colour becomes transparent.
QImage with_transparent_surround(QImage image) {
    if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        bool any_transparent = false;
        for (int y = 0; y < image.height() && !any_transparent; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) < 255) {
                    any_transparent = true;
                    break;
                }
        if (any_transparent) return image;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    return image;
}

// The finger tip: the middle of the topmost row that holds a visible pixel.
QPoint finger_tip(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first >= 0) return {(first + last) / 2, y};
    }
    return {6, 0};
}

// The name's suffix picks the decoder, BMP and PNG being built in. Letting Qt
// guess first would load every image plugin at start-up; a file whose content
// does not match its name is still read by guessing.
QImage read_picture(const QString& path) {
    QImageReader by_name(path, QFileInfo(path).suffix().toLower().toLatin1());
    by_name.setAutoDetectImageFormat(false);
    QImage image = by_name.read();
    if (!image.isNull()) return image;
    QImageReader by_content(path);
    by_content.setDecideFormatFromContent(true);
    return by_content.read();
}

} // namespace

const QPixmap* PictureCache::find(const std::string& file) {
    if (file.empty()) return nullptr;
    QString key = to_qstring(file);
    auto found = pictures_.constFind(key);
    if (found == pictures_.constEnd()) {
        QPixmap pixmap;
        QString path = locate_content_file(file);
        QImage image = path.isEmpty() ? QImage() : read_picture(path);
        if (!image.isNull()) pixmap = QPixmap::fromImage(std::move(image));
        found = pictures_.insert(key, pixmap);
    }
    return found->isNull() ? nullptr : &found.value();
}

QCursor PictureCache::hand_cursor(const std::string& file, double scale, double pixel_ratio) {
    if (!(pixel_ratio > 0)) pixel_ratio = 1.0;
    if (!(scale > 0)) scale = 1.0;
    QString key = to_qstring(file) + QLatin1Char('@') + QString::number(scale) + QLatin1Char('x') +
                  QString::number(pixel_ratio);
    auto found = cursors_.constFind(key);
    if (found != cursors_.constEnd()) return *found;
    QCursor cursor(Qt::PointingHandCursor);
    if (const QPixmap* picture = find(file)) {
        QImage image = with_transparent_surround(picture->toImage());
        int side = static_cast<int>(std::lround(cursor_size * scale * pixel_ratio));
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPoint tip = finger_tip(image);
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(pixel_ratio);
        // The hot spot is given in the pointer's logical pixels.
        cursor = QCursor(pixmap, static_cast<int>(tip.x() / pixel_ratio),
                         static_cast<int>(tip.y() / pixel_ratio));
    }
    cursors_.insert(key, cursor);
    return cursor;
}

void paint_missing_picture(QPainter& painter, const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, QColor(200, 200, 200));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    // A small landscape sign in the middle says "a picture belongs here".
    int side = std::min(rect.width(), rect.height()) / 3;
    if (side >= 9) {
        QRect sign(0, 0, side, side * 3 / 4);
        sign.moveCenter(rect.center());
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(sign);
        QPolygon hill;
        hill << sign.bottomLeft() << QPoint(sign.left() + sign.width() / 3, sign.center().y())
             << QPoint(sign.left() + sign.width() / 2, sign.bottom() - sign.height() / 4)
             << QPoint(sign.right() - sign.width() / 5, sign.top() + sign.height() / 3)
             << sign.bottomRight();
        painter.setBrush(QColor(170, 170, 170));
        painter.drawPolygon(hill);
    }
    painter.restore();
}

} // namespace cosmo
