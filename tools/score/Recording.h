#pragma once

#include <filesystem>
#include <vector>

/// Stereo sound, as alternating left and right samples. Levels are in dB against full scale.
struct Recording {
    static constexpr int SampleRate = 44'100;
    static constexpr int Channels = 2;

    std::vector<float> samples;

    double Peak() const;
    /// The mean power of the stretches that sound, leaving out rests and dying tails.
    double Loudness() const;

    void Amplify(double decibels);
    void Add(const Recording& other);
    void FadeOut(double seconds);

    /// As 16-bit samples in the machine's byte order, without a header.
    void WriteRaw(const std::filesystem::path& file) const;
};
