/*
 * Measures, changes and writes out interleaved samples. Loudness averages the power of blocks of a
 * fiftieth of a second and skips the quiet ones, while Peak takes the single sample furthest from
 * 0 and so needs at least one. Both answer in the decibels that Amplify takes, so the difference
 * between a wanted and a measured level is the gain to apply.
 */
#include "Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace {

constexpr std::size_t BlockSamples = Recording::SampleRate / 50 * Recording::Channels;
// A block with less than this share of the loudest block's power counts as a rest.
constexpr double RestPower = 0.01;

std::vector<double> BlockPowers(const std::vector<float>& samples)
{
    std::vector<double> powers(samples.size() / BlockSamples + 1);
    for (std::size_t index = 0; index < samples.size(); ++index)
        powers[index / BlockSamples] += double{samples[index]} * samples[index] / BlockSamples;
    return powers;
}

} // namespace

double Recording::Peak() const
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

double Recording::Loudness() const
{
    std::vector<double> powers = BlockPowers(samples);
    const double threshold = std::ranges::max(powers) * RestPower;
    std::erase_if(powers, [&](double power) { return power < threshold; });
    // With block powers of 0.1, 0.1 and 0.0005 the threshold is 0.001, the last block drops out
    // and the result is -10 dB.
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void Recording::Amplify(double decibels)
{
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : samples)
        sample *= gain;
}

void Recording::Add(const Recording& other)
{
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::transform(other.samples.begin(), other.samples.end(), samples.begin(), samples.begin(), std::plus());
}

void Recording::FadeOut(double seconds)
{
    const auto count = std::min(samples.size(), static_cast<std::size_t>(seconds * SampleRate) * Channels);
    for (std::size_t left = 0; left < count; ++left) {
        // Counted from the end: the last sample becomes 0, and halfway through the fade a sample
        // keeps a quarter of its amplitude.
        const float share = static_cast<float>(left) / static_cast<float>(count);
        samples[samples.size() - 1 - left] *= share * share;
    }
}

void Recording::WriteRaw(const std::filesystem::path& file) const
{
    std::vector<std::int16_t> integers;
    integers.reserve(samples.size());
    // Clamped first, since louder samples would not fit 16 bits. A sample of 0.5 becomes 16384.
    for (const float sample : samples)
        integers.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(integers.data()), std::ssize(integers) * 2);
    // Flushing brings out errors that buffering still holds back, and a file that did not open
    // fails here too.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}
