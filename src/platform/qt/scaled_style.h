#pragma once

#include <QProxyStyle>

namespace cosmo {

// The desktop's own style with its sizes multiplied by the game's scale, for
// the parts of the toolkit that the game does not draw itself: scroll bars
// the icon, margins and spacing of a message box. On a game drawn twice as large they are
// twice as wide, instead of thin native strips beside large text.
class ScaledStyle : public QProxyStyle {
  public:
    explicit ScaledStyle(double scale);
    double scale() const { return scale_; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    double scale_;
};

} // namespace cosmo
