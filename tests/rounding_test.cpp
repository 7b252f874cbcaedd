#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace cosmo {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        long long rounded;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.0, 0},
        {7.0, 7},
        {-3.0, -3},
        {2.4999, 2},
        {2.5001, 3},
        {-3.7, -4},
        {-3.2, -3},
        {104.5, 104},
        {105.5, 106},
        {1e12 + 0.5, 1000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
}

TEST(ToInt16, AcceptsOnlyValuesThatRoundIntoTheRange) {
    struct Case {
        double value;
        std::optional<int> result;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {32767, 32767},   {32767.4, 32767},
        {32767.5, {}},    {32766.5, 32766},
        {-32768, -32768}, {-32768.5, -32768},
        {-32769, {}},     {-32768.6, {}},
        {2.5, 2},         {-1, -1},
        {40000, {}},      {inf, {}},
        {-inf, {}},       {std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_int16(c.value), c.result) << c.value;
}

} // namespace
} // namespace cosmo
