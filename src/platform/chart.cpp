#include "platform/chart.h"

#include "platform/property_writer.h"

#include <utility>

namespace cosmo {

Chart::Chart(Form& form, std::string name, int index)
    : Control(form, ControlKind::chart, std::move(name), index) {}

void Chart::set_points(std::vector<int> points) {
    // Whole lists are compared only when the sizes agree, which is cheap to ask.
    if (points.size() == points_.size() && points == points_) return;
    points_ = std::move(points);
    changed();
}

void Chart::set_level(int value) {
    assign(level_, value);
    assign(has_level_, true);
}

void Chart::clear_level() {
    assign(has_level_, false);
}

void Chart::set_range(int low, int high) {
    if (high <= low) high = low + 1;
    assign(low_, low);
    assign(high_, high);
}

void Chart::describe(PropertyWriter& out) const {
    Control::describe(out);
    out.write("points", points_);
    if (has_level_)
        out.write("average", level_);
    else
        out.write_null("average");
    out.write("low", low_);
    out.write("high", high_);
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::string> names;
    for (const ChartBand& band : bands_) {
        ranges.emplace_back(band.low, band.high);
        names.push_back(band.name);
    }
    out.write("bands", ranges);
    out.write("band_names", names);
    out.write("back_color", back_color_);
}

} // namespace cosmo
