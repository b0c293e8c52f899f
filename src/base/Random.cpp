/*
 * Keeps two separate random streams, one for the course of the game and one for effects, and
 * derives every kind of number from the same 64-bit step. The free functions draw from the game's
 * stream.
 */
#include "base/Random.h"

#include "base/AppState.h"

#include <algorithm>

namespace {

// Default-constructed, so both streams start from seed 0 until Seed() is called.
AppState<RandomSource> game;
AppState<RandomSource> effects;

} // namespace

std::uint64_t RandomSource::NextBits()
{
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Subtracts in 64 bits because the span may not fit an int: -2000000000 to 2000000000 counts
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomSource::Range(float min, float max)
{
    // Rounding could carry the result just past a limit, hence the clamp. Ordering the limits
    // first keeps it valid when min is above max.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomSource::Value()
{
    constexpr float Largest = (1 << 24) - 1;
    // Keeps the top 24 bits, as many as a float holds exactly. Dividing by the largest such number
    // makes 1 itself reachable.
    return static_cast<float>(NextBits() >> 40) / Largest;
}

void Random::Seed(std::uint64_t seed)
{
    *game = RandomSource(seed);
    *effects = RandomSource(RandomSource(~seed).NextBits());
}

int Random::Range(int min, int max)
{
    return game->Range(min, max);
}

float Random::Range(float min, float max)
{
    return game->Range(min, max);
}

float Random::Value()
{
    return game->Value();
}

RandomSource& Random::Effects()
{
    return *effects;
}
