#include "platform/qt/scaled_style.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

namespace cosmo {

ScaledStyle::ScaledStyle(double scale)
    // A style of its own, not the application's, which a proxy would take over.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), scale_ {scale > 0 ? scale
                                                                                           : 1.0} {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_MessageBoxIconSize:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_ButtonMargin:
        return static_cast<int>(std::lround(size * scale_));
    default:
        return size;
    }
}

} // namespace cosmo
