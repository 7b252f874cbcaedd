#pragma once

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <string>

namespace cosmo {

// Pictures loaded from the working folder by bare file name, decoded once
// and shared by every window. A name whose file is missing or unreadable is
// remembered as missing, so a window reloaded every round costs nothing.
class PictureCache {
  public:
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    // Starts decoding a picture on a worker thread, so that it is ready when
    // the window first paints (windows ask as soon as they know their pictures).
    void prefetch(const std::string& file);
    // The picture, or nullptr when the file is missing or cannot be decoded.
    const QPixmap* find(const std::string& file);
    // The custom hand pointer made from a picture: its surround transparent,
    // its hot spot at the finger tip. A missing picture gives the system's
    // pointing hand.
    QCursor hand_cursor(const std::string& file);

  private:
    QHash<QString, QPixmap> pictures_;
    QHash<QString, std::shared_future<QImage>> decoding_;
    QHash<QString, QCursor> cursors_;
};

// Used where a picture is named but cannot be shown.
void paint_missing_picture(class QPainter& painter, const QRect& rect);

} // namespace cosmo
