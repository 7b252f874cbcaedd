#pragma once

#include <QRect>

class QPainter;

namespace cosmo {

class Control;
class PictureCache;

// Labels, images, shapes and lines are drawn by their window, not by widgets
// of their own, as in the classic toolkits: these paint one of them.
bool is_graphical(const Control& control);
void paint_control(QPainter& painter, const Control& control, PictureCache& pictures);
// The client rectangle a graphical control may paint into.
QRect paint_bounds(const Control& control);

} // namespace cosmo
