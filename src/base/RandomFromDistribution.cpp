/*
 * Shapes uniform numbers from the game's random source into normal, sloped, linear, power and
 * weighted draws. The sloped and power draws pick an area under the density curve and invert its
 * cumulative function, while the normal and linear ones reject candidates until one fits.
 * Rejection uses a varying number of draws, so how far the game's stream advances depends on the
 * values it gives.
 */
#include "base/RandomFromDistribution.h"

#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace RandomFromDistribution {

namespace {

float Uniform(float lowest, float highest)
{
    return Random::Range(lowest, highest);
}

float Facing(Direction_e direction, float x)
{
    // The densities are built to rise toward 1; Left mirrors the result so that they rise toward
    // 0.
    return direction == Direction_e::Left ? 1 - x : x;
}

} // namespace

PolarPoint DrawPolarPoint()
{
    // The circle covers about 79% of the square, so the loop seldom needs more than a few rounds.
    for (;;) {
        const float u = Uniform(-1, 1);
        const float v = Uniform(-1, 1);
        // A point at the centre would give 0 times infinity.
        if (const float s = u * u + v * v; s > 0 && s < 1)
            return {u, v, std::sqrt(-2 * std::log(s) / s)};
    }
}

float RandomFromStandardNormalDistribution()
{
    const PolarPoint point = DrawPolarPoint();
    // Either coordinate would do. The choice spends one more draw, so removing it would shift
    // every later number of a seeded game.
    return (Random::Range(0, 2) == 0 ? point.u : point.v) * point.scale;
}

float RandomNormalDistribution(float mean, float std_dev)
{
    return mean + std_dev * RandomFromStandardNormalDistribution();
}

float RandomRangeNormalDistribution(float min, float max, ConfidenceLevel_e confidence_level_cutoff)
{
    // Without this check a reversed range would loop for ever, as no value could lie inside it.
    // The negated form also catches NaN limits.
    if (!(min < max))
        return min;
    // Makes the range hold the chosen share of the curve. For 0 to 10 at _95 the deviation is 5 /
    // 1.96, about 2.55, so about 95% of candidates pass at once.
    const float deviation = (max - min) / 2 / confidence_to_z_score[static_cast<int>(confidence_level_cutoff)];
    for (;;) {
        const float value = RandomNormalDistribution(std::midpoint(min, max), deviation);
        if (value >= min && value <= max)
            return value;
    }
}

float RandomFromSlopedDistribution(float skew, Direction_e direction)
{
    // A skew of 1 would make the limit below 0 and divide by it; smaller ones have no real arc
    // cosine.
    if (skew <= 1)
        return Uniform(0, 1);
    // The density is the squared secant, which is 1 at 0 and equals the skew at the limit. A skew
    // of 4 gives acos(1/2), about 1.047, and areas up to tan(1.047), about 1.732. Dividing by the
    // limit brings the result back to [0, 1].
    const float limit = Inverse_Sec_Sqrd(skew);
    const float area = Uniform(0, Sec_Sqrd_CumulativeDistributionFunction(limit));
    return Facing(direction, Sec_Sqrd_InverseCumulativeDistributionFunction(area) / limit);
}

float RandomRangeSlope(float min, float max, float skew, Direction_e direction)
{
    return min + (max - min) * RandomFromSlopedDistribution(skew, direction);
}

float Inverse_Sec_Sqrd(float y)
{
    return std::acos(1 / std::sqrt(y));
}

float Sec_Sqrd_CumulativeDistributionFunction(float x)
{
    return std::tan(x);
}

float Sec_Sqrd_InverseCumulativeDistributionFunction(float x)
{
    return std::atan(x);
}

float RandomFromLinearWithPositiveSlope(float slope)
{
    if (!(slope > 0))
        return Uniform(0, 1);
    // Lifts a gentle line so that its mean height is 1/2: a slope of 0.5 accepts x with a chance
    // of 0.25 at 0 and 0.75 at 1. From a slope of 1 on the line starts at 0, and above 1 every x
    // beyond 1 / slope is accepted.
    const float offset = slope < 1 ? (1 - slope) / 2 : 0;
    for (;;) {
        const float x = Uniform(0, 1);
        if (Uniform(0, 1) - offset <= slope * x)
            return x;
    }
}

float RandomLinear(float slope)
{
    const float x = RandomFromLinearWithPositiveSlope(std::abs(slope));
    return slope < 0 ? 1 - x : x;
}

float RandomRangeLinear(float min, float max, float slope)
{
    return min + (max - min) * RandomLinear(slope);
}

float RandomFromExponentialDistribution(float exponent, Direction_e direction)
{
    // With an exponent of 1 the whole area is 1/2, and a drawn area of 0.125 gives the square root
    // of 0.25, which is 0.5.
    return Facing(direction, EponentialRightInverseCDF(Uniform(0, ExponentialRightCDF(1, exponent)), exponent));
}

float RandomRangeExponential(float min, float max, float exponent, Direction_e direction)
{
    return min + (max - min) * RandomFromExponentialDistribution(exponent, direction);
}

float ExponentialRightCDF(float x, float exponent)
{
    return std::pow(x, exponent + 1) / (exponent + 1);
}

float EponentialRightInverseCDF(float x, float exponent)
{
    return std::pow((exponent + 1) * x, 1 / (exponent + 1));
}

float ExponentialRightInverse(float y, float exponent)
{
    return std::pow(y, 1 / exponent);
}

int RandomChoiceFollowingDistribution(std::span<const float> probabilities)
{
    if (probabilities.empty())
        throw std::invalid_argument("There are no weights to choose from");
    std::vector<float> sums(probabilities.size());
    std::partial_sum(probabilities.begin(), probabilities.end(), sums.begin());
    // Weights 1 and 3 give the sums 1 and 4, so a draw of 0.5 picks index 0 and 2.5 picks index 1.
    // The search leaves out the last sum, so whatever exceeds the others falls to the last index.
    // The sums must not decrease, so weights must not be negative.
    return static_cast<int>(std::lower_bound(sums.begin(), sums.end() - 1, Uniform(0, sums.back())) - sums.begin());
}

} // namespace RandomFromDistribution
