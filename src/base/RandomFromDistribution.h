#pragma once

#include <array>
#include <span>

/// Draws from the game's random source, shaped by a distribution. Those without a range give values in [0, 1],
/// except the normal ones.
namespace RandomFromDistribution {

/// The end of the range at which values are likeliest.
enum class Direction_e { Right, Left };

/// The percentage of a normal distribution that is to fall inside a range.
enum class ConfidenceLevel_e { _60, _80, _90, _95, _98, _99, _998, _999 };

inline constexpr std::array confidence_to_z_score = {
    0.841621f, 1.281552f, 1.644854f, 1.959964f, 2.326348f, 2.575829f, 3.090232f, 3.290527f};

/// The polar method's draw: a point inside the unit circle, but for its centre, and the factor that turns either of
/// its coordinates into a standard normal value.
struct PolarPoint {
    float u;
    float v;
    float scale;
};
PolarPoint DrawPolarPoint();

float RandomFromStandardNormalDistribution();
float RandomNormalDistribution(float mean, float std_dev);
/// Draws again until the value is inside the range.
float RandomRangeNormalDistribution(float min, float max, ConfidenceLevel_e confidence_level_cutoff);

/// One end is `skew` times as likely as the other; a skew of 1 or less is uniform.
float RandomFromSlopedDistribution(float skew, Direction_e direction);
float RandomRangeSlope(float min, float max, float skew, Direction_e direction);
float Inverse_Sec_Sqrd(float y);
float Sec_Sqrd_CumulativeDistributionFunction(float x);
float Sec_Sqrd_InverseCumulativeDistributionFunction(float x);

float RandomFromLinearWithPositiveSlope(float slope);
/// A positive slope favours 1, a negative one 0.
float RandomLinear(float slope);
float RandomRangeLinear(float min, float max, float slope);

/// The density follows x to the power `exponent`.
float RandomFromExponentialDistribution(float exponent, Direction_e direction);
float RandomRangeExponential(float min, float max, float exponent, Direction_e direction);
float ExponentialRightCDF(float x, float exponent);
float EponentialRightInverseCDF(float x, float exponent);
float ExponentialRightInverse(float y, float exponent);

/// An index, each as likely as its weight. Throws std::invalid_argument when there are no weights.
int RandomChoiceFollowingDistribution(std::span<const float> probabilities);

} // namespace RandomFromDistribution
