/*
 * Draws many numbers from each distribution and compares their range, mean and spread with
 * expected values from one table. Each case maps its results onto 2 to 8, so a single loop can
 * check them.
 */
#include "base/RandomFromDistribution.h"

#include "base/Random.h"
#include "base/format/MyUtilits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace RandomFromDistribution;

TEST(RandomFromDistributionTest, DrawsStayInRangeAndHaveTheirDistributionsMeanAndSpread)
{
    struct Case {
        const char* name;
        std::function<float()> draw;
        double mean;
        double deviation;
    };
    // Index 0 comes up in a quarter of the draws and index 2 in the rest, so the mean is 2 + 0.75
    // * 2 = 3.5.
    const float weights[] = {1, 0, 3};
    const Case cases[] = {
        {"gaussian", [] { return MyUtilits::RandomGaussian(2, 8); }, 5, 1},
        {"normal", [] { return RandomRangeNormalDistribution(2, 8, ConfidenceLevel_e::_95); }, 5, 1.334},
        {"slope", [] { return RandomRangeSlope(2, 8, 4, Direction_e::Right); }, 5.707, 1.738},
        {"no skew", [] { return RandomRangeSlope(2, 8, 1, Direction_e::Right); }, 5, 1.732},
        {"linear", [] { return RandomRangeLinear(2, 8, -1); }, 4, 1.414},
        {"gentle linear", [] { return RandomRangeLinear(2, 8, 0.5f); }, 5.5, 1.658},
        {"exponential", [] { return RandomRangeExponential(2, 8, 2, Direction_e::Left); }, 3.5, 1.162},
        {"choice", [&] { return 2.0f + static_cast<float>(RandomChoiceFollowingDistribution(weights)); }, 3.5, 0.866},
    };
    constexpr int Draws = 20'000;
    // A fixed seed repeats the same draws in each run, so the test can't fail by chance now and
    // then.
    Random::Seed(1);
    for (const auto& [name, draw, mean, deviation] : cases) {
        double sum = 0;
        double squares = 0;
        for (int index = 0; index < Draws; ++index) {
            const double value = draw();
            ASSERT_TRUE(value >= 2 && value <= 8) << name << " gave " << value;
            sum += value;
            squares += (value - mean) * (value - mean);
        }
        // The widest spread, 1.738, gives the mean of 20,000 draws a standard error of about
        // 0.012, so the tolerance is more than three times that.
        EXPECT_NEAR(sum / Draws, mean, 0.04) << name;
        EXPECT_NEAR(std::sqrt(squares / Draws), deviation, 0.04) << name;
    }
}

} // namespace
