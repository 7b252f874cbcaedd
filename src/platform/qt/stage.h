#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace cosmo {

// Where the game's windows are shown on the real screen. The windows are laid
// out for a screen of 800 x 600 pixels; on a larger screen that virtual screen
// is drawn at the largest scale that fits the area given, centred on it, and
// every window is placed and drawn at that one scale. At the original size
// the windows keep their own pixels and the real screen's coordinates.
struct Stage {
    static constexpr int design_width = 800;
    static constexpr int design_height = 600;

    double scale = 1.0;
    // The virtual screen's top-left corner on the real screen (logical pixels).
    QPoint origin;
    // True when the game's rules see the virtual screen instead of the real one.
    bool virtual_screen = false;
    // The area every window is centred in: the screen's work area, or the
    // whole full-screen surface in the surface's own coordinates. Empty for a
    // window drawn with no screen around it, which goes where its form says.
    QRect area;

    bool operator==(const Stage&) const = default;

    // The virtual screen fitted into an area of the real screen. A screen that
    // cannot hold it at full size, or the original size asked for, gives the
    // windows as they were designed.
    static Stage fitted(const QRect& area, bool original_size);
    // Windows drawn at `scale` with no screen around them (screenshots, tests).
    static Stage at_scale(double scale);

    // A rectangle of design pixels in the window's scaled pixels: the edges
    // are rounded, so that controls that touch at the design size still touch.
    QRect to_view(const QRect& design) const;
    QSize to_view(const QSize& design) const;
    int to_view(int design) const;
    // A point of the window's scaled pixels in design pixels.
    QPoint to_design(const QPointF& view) const;
    // The smallest design rectangle that covers a rectangle of scaled pixels.
    QRect to_design(const QRect& view) const;
    // A frame position in design pixels on the real screen.
    QPoint to_screen(const QPoint& design) const;
    // Where a window of this size goes: centred in the area, its top-left
    // corner kept inside it; the form's own position when there is no area.
    QPoint place(const QSize& size, const QPoint& design_position) const;
    // A font of the given design pixel size at this scale.
    QFont to_view(QFont design_font) const;
};

} // namespace cosmo
