#pragma once

#include <string>
#include <vector>

/// Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    /// Its place among the notes struck together.
    int placeInChord = 0;
};

struct Instrument {
    std::string name;
    /// The General MIDI program, counted from 0.
    int program = 0;
    /// When set, the program is a drum kit.
    bool drums = false;
    /// Its loudness while it plays, in dB against the other instruments.
    double level = 0;
    /// From -1, left, to 1.
    double pan = 0;
    int velocity = 70;
    /// Beats for which each note rings on.
    double ring = 0;
    /// Seconds between the notes of a chord.
    double strum = 0;

    std::vector<Note> notes;
};

struct Score {
    /// Beats a minute.
    double tempo = 60;
    double beatsPerBar = 4;
    /// Where in the beat its second half begins.
    double swing = 0.5;
    /// From 0, dry, to 1.
    double reverb = 0;
    /// The average level of the result, in dB below full scale.
    double loudness = -24;
    /// Seconds over which the sound fades after the last note is released.
    double tail = 0.2;

    std::vector<Instrument> instruments;
};
