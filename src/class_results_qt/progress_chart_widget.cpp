/*
 * Paints one pupil's progress chart: paint_progress_chart hands the chart's figures to the shared
 * chart painter, and the widget keeps a ProgressChart that set_chart replaces and paintEvent
 * paints.
 */
#include "class_results_qt/progress_chart_widget.h"

#include "platform/qt/chart_painter.h"

#include <QPainter>

namespace cosmo {

// The top is raised to at least low + 1, so the painter never gets an empty or upside-down range.
void paint_progress_chart(QPainter& painter, const ProgressChart& chart, const QRect& rect) {
    // The colours of the score summary's chart.
    paint_chart(painter,
                ChartView {chart.scores, chart.has_average, chart.average, chart.low,
                           std::max(chart.high, chart.low + 1), chart.bands, rgb(0, 0, 24), yellow,
                           white},
                rect);
}

ProgressChartWidget::ProgressChartWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 140);
}

// update() only schedules a repaint; the new chart is painted at the next paint event.
void ProgressChartWidget::set_chart(ProgressChart chart) {
    chart_ = std::move(chart);
    update();
}

void ProgressChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_progress_chart(painter, chart_, rect());
}

} // namespace cosmo
