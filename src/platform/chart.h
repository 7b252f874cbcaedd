#pragma once

#include "platform/controls.h"

#include <string>
#include <vector>

namespace cosmo {

// A coloured background band of a chart: the values low..high, with a name
// written inside it.
struct ChartBand {
    int low = 0;
    int high = 0;
    int color = 0;
    std::string name;
    bool operator==(const ChartBand&) const = default;
};

// A line chart of whole numbers in the order given, over coloured bands,
// with a level line (an average) across it. The values run from `low` at the
// foot of the control to `high` at its top; the renderer draws every point,
// however many there are.
class Chart : public Control {
  public:
    Chart(Form& form, std::string name, int index);

    const std::vector<int>& points() const { return points_; }
    void set_points(std::vector<int> points);
    // The level line; none when has_level() is false.
    bool has_level() const { return has_level_; }
    int level() const { return level_; }
    void set_level(int value);
    void clear_level();
    int low() const { return low_; }
    int high() const { return high_; }
    // The value range shown, from foot to top (high > low).
    void set_range(int low, int high);
    const std::vector<ChartBand>& bands() const { return bands_; }
    void set_bands(std::vector<ChartBand> bands) { assign(bands_, std::move(bands)); }
    int back_color() const { return back_color_; }
    void set_back_color(int color) { assign(back_color_, color); }
    int line_color() const { return line_color_; }
    void set_line_color(int color) { assign(line_color_, color); }
    int level_color() const { return level_color_; }
    void set_level_color(int color) { assign(level_color_, color); }

    void describe(PropertyWriter& out) const override;

  private:
    std::vector<int> points_;
    bool has_level_ = false;
    int level_ = 0;
    int low_ = 0;
    int high_ = 100;
    std::vector<ChartBand> bands_;
    int back_color_ = black;
    int line_color_ = yellow;
    int level_color_ = white;
};

} // namespace cosmo
