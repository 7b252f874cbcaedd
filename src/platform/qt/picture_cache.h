#pragma once

#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <string>

namespace cosmo {

// Pictures loaded from the working folder by bare file name, decoded once
// and shared by every window. A name whose file is missing or unreadable is
// remembered as missing, so a window reloaded every round costs nothing.
class PictureCache {
  public:
    // The picture, or nullptr when the file is missing or cannot be decoded.
    const QPixmap* find(const std::string& file);
    // The custom hand pointer made from a picture: its surround transparent,
    // its hot spot at the finger tip. A missing picture gives the system's
    // pointing hand. The pointer is drawn at the windows' scale, from the
    // picture's pixels at the screen's device pixel ratio, its hot spot scaled
    // with it.
    QCursor hand_cursor(const std::string& file, double scale = 1.0, double pixel_ratio = 1.0);

  private:
    QHash<QString, QPixmap> pictures_;
    QHash<QString, QCursor> cursors_;
};

// Used where a picture is named but cannot be shown.
void paint_missing_picture(class QPainter& painter, const QRect& rect);

} // namespace cosmo
