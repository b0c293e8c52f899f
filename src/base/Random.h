#pragma once

#include <cstdint>

/// A seedable stream of uniform random numbers, the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();

    /// A whole number in [min, max); min when that is empty.
    int Range(int min, int max);

    /// A number in [min, max].
    float Range(float min, float max);

    /// A number in [0, 1].
    float Value();

private:
    std::uint64_t state;
};

/// The game's chance. Whatever only changes how things look or are named draws from Effects() instead, so that it
/// never shifts the course of a game.
namespace Random {

void Seed(std::uint64_t seed);

int Range(int min, int max);
float Range(float min, float max);
float Value();

RandomSource& Effects();

} // namespace Random
