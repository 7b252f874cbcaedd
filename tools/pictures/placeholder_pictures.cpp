// Plain grey stand-ins for the pictures that are not painted yet.
#include "subjects.h"
#include "window_pictures.h"

namespace cosmo::pictures {

namespace {

// Each picture here is one flat, opaque grey, so laying it over black in the bitmap writer changes
// nothing.
QImage placeholder(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(90, 90, 100));
    return image;
}

} // namespace

// Each function below returns such a blank picture at its own fixed size.
QImage paint_galaxy_background() {
    return placeholder(800, 600);
}

QImage paint_status_bar() {
    return placeholder(780, 40);
}

QImage paint_hand_pointer() {
    return placeholder(32, 32);
}

QImage paint_big_red_x() {
    return placeholder(139, 140);
}

QImage paint_bulb() {
    return placeholder(64, 96);
}

QImage paint_smile() {
    return placeholder(96, 96);
}

QImage paint_goodbye_decoration() {
    return placeholder(200, 120);
}

QImage paint_promotion() {
    return placeholder(160, 160);
}

QImage paint_signin_decoration() {
    return placeholder(200, 150);
}

} // namespace cosmo::pictures
