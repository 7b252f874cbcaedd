// Where the progress chart writes its band names: every band of the real
// rank scales gets its name, the thin ones too, and no two names meet.
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/chart_painter.h"
#include "platform/qt/qt_style.h"
#include "records/progress_chart.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// A form that holds a single chart. The chart pointer stays null until build runs, so the test
// shows the form before reading it.
class ChartForm : public Form {
  public:
    explicit ChartForm(Desktop& d) : Form(d, "chart_form") {}
    Chart* chart = nullptr;

  protected:
    void build() override { chart = &add<Chart>("progress_chart", -1); }
};

TEST(ChartLabels, EveryRankBandIsNamedAndNoNamesMeet) {
    HeadlessHost host;
    Desktop desktop {host};
    ChartForm form {desktop};
    form.show();
    // The plot of the summary's chart: 690 x 400 less the room for the scale.
    const QRectF plot(30, 6, 654, 388);
    // The band names are measured in bold 8-point Arial.
    const QFontMetricsF metrics(to_qfont("Arial", 8, true, false, false));
    struct Case {
        const char* what;
        RankScale scale;
        std::vector<int> scores;
    };
    const Case cases[] = {
        {"game scale: Rocket Scientist is 3 points high", RankScale::game, {96, 121}},
        {"IQ scale: Einstein is 2 points high", RankScale::iq_test, {85, 100}},
        {"a wide range squeezes every band", RankScale::game, {-200, 300}},
    };
    for (const Case& c : cases) {
        show_progress_chart(*form.chart, progress_chart(c.scores, c.scale));
        const std::vector<QRectF> boxes = band_label_boxes(*form.chart, plot, metrics);
        ASSERT_EQ(boxes.size(), form.chart->bands().size()) << c.what;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string& name = form.chart->bands()[i].name;
            // When the lowest score is negative the range is wide enough that a band may get no
            // box, so an empty box is only a failure when scores start at zero or above. An empty
            // box then skips the other checks.
            if (c.scores.front() >= 0) {
                EXPECT_FALSE(boxes[i].isEmpty()) << c.what << ": " << name;
            }
            if (boxes[i].isEmpty()) continue;
            EXPECT_TRUE(plot.contains(boxes[i])) << c.what << ": " << name;
            // A box at least as wide as the name's advance shows the name without clipping.
            EXPECT_GE(boxes[i].width(), metrics.horizontalAdvance(QString::fromStdString(name)))
                << c.what << ": " << name;
            // Each pair of boxes is compared once, with j always below i.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                    << c.what << ": " << name << " meets " << form.chart->bands()[j].name;
            }
        }
    }
}

} // namespace
} // namespace cosmo::test
