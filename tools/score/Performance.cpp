/*
 * Turns a score into one stereo recording. Perform has each instrument played alone by its own
 * synthesizer, brings it to its level, adds the parts up, fades the end and sets the final
 * loudness. KeyEvents turns notes in beats into key strokes in seconds, sorted by time, and
 * Synthesizer renders the sound between them. The parts all run to the same end, so they line up
 * in the mix.
 */
#include "Performance.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace {

// Leaves room for music and a few effects to sound together before the game's limiter has to act.
constexpr double HighestPeak = -8;

constexpr int Channel = 0;
constexpr int DrumBank = 128;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

/// A key going down, or up when the velocity is 0.
struct KeyEvent {
    double seconds;
    int key;
    int velocity;
};

class Synthesizer {
public:
    Synthesizer(const std::filesystem::path& soundFont, const Instrument& instrument, double reverb)
    {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::SampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", reverb > 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.65);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.5);
        synth.reset(new_fluid_synth(settings.get()));

        const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
        const int bank = instrument.drums ? DrumBank : 0;
        if (fluid_synth_program_select(synth.get(), Channel, font, bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("the SoundFont has no program for the instrument " + instrument.name);
        // Pan -1, 0 and 1 become 1, 64 and 127, with 64 as the middle.
        fluid_synth_cc(synth.get(), Channel, PanControl, static_cast<int>(64 + 63 * instrument.pan));
        fluid_synth_cc(synth.get(), Channel, ReverbControl, static_cast<int>(127 * reverb));
    }

    // Sound is rendered up to each event before the key changes, so the events must be in order of
    // time and none may lie after `seconds`.
    Recording Record(const std::vector<KeyEvent>& events, double seconds)
    {
        Recording recording;
        for (const KeyEvent& event : events) {
            RecordUntil(recording, event.seconds);
            fluid_synth_noteon(synth.get(), Channel, event.key, event.velocity);
        }
        RecordUntil(recording, seconds);
        return recording;
    }

private:
    void RecordUntil(Recording& recording, double seconds)
    {
        const std::size_t done = recording.samples.size();
        // The length comes from the absolute time, so rounding does not add up over many events.
        recording.samples.resize(static_cast<std::size_t>(seconds * Recording::SampleRate) * Recording::Channels);
        const auto frames = static_cast<int>((recording.samples.size() - done) / Recording::Channels);
        float* const fresh = recording.samples.data() + done;
        // Left and right share one buffer: they start at 0 and 1 and each advances by 2.
        fluid_synth_write_float(synth.get(), frames, fresh, 0, Recording::Channels, fresh, 1, Recording::Channels);
    }

    // Declared before `synth` so that it is destroyed after it, as the synthesizer needs its
    // settings to the end.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

double SecondsAt(const Score& score, double beat)
{
    double whole = 0;
    const double part = std::modf(beat, &whole);
    // Each half of the beat is stretched or squeezed evenly. With a swing of 0.6 and a tempo of
    // 120, beat 3.5 becomes 3.6 and falls at 1.8 seconds.
    const double swung = part < 0.5 ? part * 2 * score.swing : 1 - (1 - part) * 2 * (1 - score.swing);
    return (whole + swung) * 60 / score.tempo;
}

/// A player leans on the beat, most on a bar's first, and never strikes two notes quite alike.
int Accent(const Score& score, const Note& note, std::minstd_rand& touch)
{
    const int weight = std::fmod(note.start, score.beatsPerBar) == 0 ? 4 : std::fmod(note.start, 1) == 0 ? 0 : -4;
    return weight + static_cast<int>(touch() % 7) - 3;
}

std::vector<KeyEvent> KeyEvents(const Score& score, const Instrument& instrument)
{
    // Starts from the same seed on each call, so the same score gives the same velocities.
    std::minstd_rand touch;
    std::vector<KeyEvent> events;
    std::map<int, std::size_t> lastRelease;
    for (const Note& note : instrument.notes) {
        const double start = SecondsAt(score, note.start) + note.placeInChord * instrument.strum;
        // A note that still rings is released now, or its release would cut the new one short.
        if (const auto earlier = lastRelease.find(note.key); earlier != lastRelease.end())
            events[earlier->second].seconds = std::min(events[earlier->second].seconds, start);
        // At least 1, because a velocity of 0 would release the key.
        events.push_back({start, note.key, std::clamp(instrument.velocity + Accent(score, note, touch), 1, 127)});
        // This is the index of the release pushed next. Sorting would make such indexes wrong, so
        // it waits until the loop ends.
        lastRelease[note.key] = events.size();
        events.push_back({SecondsAt(score, note.start + note.length + instrument.ring), note.key, 0});
    }
    // Stable, so that a release moved to the start of the next note on its key stays ahead of that
    // note and does not silence it.
    std::ranges::stable_sort(events, {}, &KeyEvent::seconds);
    return events;
}

double LastRelease(const Score& score)
{
    double seconds = 0;
    for (const Instrument& instrument : score.instruments) {
        if (instrument.notes.empty())
            throw std::runtime_error("the instrument " + instrument.name + " never plays");
        seconds = std::max(seconds, KeyEvents(score, instrument).back().seconds);
    }
    return seconds;
}

/// Each instrument is recorded alone and measured, so that the balance does not depend on how loud its samples are.
Recording RecordAtLevel(const Score& score, const Instrument& instrument, const std::filesystem::path& soundFont)
{
    Recording part = Synthesizer(soundFont, instrument, score.reverb)
                         .Record(KeyEvents(score, instrument), LastRelease(score) + score.tail);
    // Silence must be caught before levelling, as its loudness of minus infinity would call for an
    // endless gain.
    if (part.Peak() < -80)
        throw std::runtime_error("the notes of the instrument " + instrument.name + " are outside its range");
    part.Amplify(instrument.level - part.Loudness());
    return part;
}

} // namespace

Recording Perform(const Score& score, const std::filesystem::path& soundFont)
{
    if (score.instruments.empty())
        throw std::runtime_error("the score has no instruments");
    Recording mix;
    for (const Instrument& instrument : score.instruments)
        mix.Add(RecordAtLevel(score, instrument, soundFont));
    mix.FadeOut(score.tail);
    // The smaller gain wins. For a target of -24, a mix at -30 with its peak at -12 wants 6 dB but
    // gets 4, which puts the peak at -8.
    mix.Amplify(std::min(score.loudness - mix.Loudness(), HighestPeak - mix.Peak()));
    return mix;
}
