#pragma once

#include "records/progress_chart.h"

#include <QWidget>

namespace cosmo {

// The score summary's progress chart of one pupil at one level and area, as a
// widget of its own: the same figures and the same painting.
class ProgressChartWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ProgressChartWidget(QWidget* parent = nullptr);
    void set_chart(ProgressChart chart);
    const ProgressChart& chart() const { return chart_; }
    QSize sizeHint() const override { return {520, 260}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ProgressChart chart_;
};

// Paints a progress chart into rect of any paint device (a widget, a printed page).
void paint_progress_chart(QPainter& painter, const ProgressChart& chart, const QRect& rect);

} // namespace cosmo
