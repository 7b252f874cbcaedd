#include "platform/units.h"
#include "shell/startup_form.h"

#include <gtest/gtest.h>

namespace cosmo {
namespace {

// The title fade at every step. Several steps land on .5 or next to it in
// double arithmetic, so a fade computed in float or rounded half up would
// differ here.
TEST(TitleFade, ColoursOfEveryStep) {
    struct Case {
        int step;
        int warm; // red and green of the text
        int cool; // blue of text and shadow
    };
    const Case cases[] = {
        {0, 0, 255},   {1, 26, 230}, {2, 51, 204}, {3, 77, 178}, {4, 102, 153}, {5, 128, 128},
        {6, 153, 102}, {7, 179, 76}, {8, 204, 51}, {9, 230, 25}, {10, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const FadeColours colours = fade_colours(c.step);
        EXPECT_EQ(colours.text, rgb(c.warm, c.warm, c.cool));
        EXPECT_EQ(colours.shadow, rgb(0, 0, c.cool));
    }
}

} // namespace
} // namespace cosmo
