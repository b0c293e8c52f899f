/*
 * Turns a text score into a Score, one line at a time. ReadScore splits each line into words and
 * hands them to a ScoreReader, which takes the first word as a command or, failing that, as the
 * name of an instrument to play. Lines build on those before them: chords, phrases and instruments
 * must be defined before a line uses them, and a section sets the bars that the following lines
 * fill. Problems are thrown where they are found, and ReadScore adds the file and line number.
 */
#include "ScoreReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <span>
#include <sstream>

namespace {

using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;
using Chord = std::vector<int>;

// Empty pieces are dropped, so a run of spaces counts as one separator and a blank line gives no
// words.
Words Split(const std::string& text, char separator)
{
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

void Require(bool condition, const std::string& problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

double ParseNumber(const std::string& text)
{
    // The whole text has to match: "-3" and ".5" pass, "5." and "1e3" do not. std::stod alone
    // would read "4x" as 4.
    static const std::regex number(R"(-?\d*\.?\d+)");
    Require(std::regex_match(text, number), fmt::format("'{}' is not a number", text));
    return std::stod(text);
}

int ParseKey(const std::string& text)
{
    static const std::regex pitch("([A-G])([#b]?)([0-8])");
    std::smatch match;
    Require(std::regex_match(text, match, pitch), fmt::format("'{}' is neither a note nor a phrase", text));
    // A letter's place in the string is its distance in semitones from C. A4 gives 12 * 5 + 9 =
    // 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    const int step = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(match.str(1)));
    return 12 * (std::stoi(match[3]) + 1) + step + (match[2] == "#") - (match[2] == "b");
}

void SetProperty(Instrument& instrument, const std::string& name, double value)
{
    // Both names set the same number, so the later one on the line wins.
    if (name == "program" || name == "kit") {
        instrument.program = static_cast<int>(value);
        instrument.drums = name == "kit";
    } else if (name == "velocity") {
        instrument.velocity = static_cast<int>(value);
    } else {
        static const std::map<std::string, double Instrument::*> properties = {{"level", &Instrument::level},
            {"pan", &Instrument::pan}, {"ring", &Instrument::ring}, {"strum", &Instrument::strum}};
        Require(properties.contains(name), fmt::format("an instrument has no '{}'", name));
        instrument.*properties.at(name) = value;
    }
}

class ScoreReader {
public:
    Score score;

    // Settings and commands are tried before instrument names, so an instrument called "tempo"
    // could not be played. Repeating a chord or phrase name adds to what it already holds.
    void ReadLine(const std::string& command, WordSpan arguments)
    {
        static const std::map<std::string, double Score::*> settings = {{"tempo", &Score::tempo},
            {"beats", &Score::beatsPerBar}, {"swing", &Score::swing}, {"reverb", &Score::reverb},
            {"loudness", &Score::loudness}, {"tail", &Score::tail}};

        Require(!arguments.empty(), fmt::format("nothing follows '{}'", command));
        if (settings.contains(command))
            score.*settings.at(command) = ParseNumber(arguments[0]);
        else if (command == "instrument")
            AddInstrument(arguments[0], arguments.subspan(1));
        else if (command == "chord")
            std::ranges::transform(arguments.subspan(1), std::back_inserter(chords[arguments[0]]), ParseKey);
        else if (command == "phrase")
            AppendExpanded(phrases[arguments[0]], arguments.subspan(1));
        else if (command == "section")
            BeginSection(arguments);
        else
            Play(FindInstrument(command), arguments);
    }

private:
    void AddInstrument(const std::string& name, WordSpan properties)
    {
        Instrument& instrument = score.instruments.emplace_back(Instrument{.name = name});
        for (const std::string& property : properties) {
            const Words pair = Split(property, '=');
            Require(pair.size() == 2, fmt::format("'{}' is not of the form name=value", property));
            SetProperty(instrument, pair[0], ParseNumber(pair[1]));
        }
    }

    Instrument& FindInstrument(const std::string& name)
    {
        const auto found = std::ranges::find(score.instruments, name, &Instrument::name);
        Require(found != score.instruments.end(), fmt::format("'{}' is neither a command nor an instrument", name));
        return *found;
    }

    void AppendExpanded(Words& target, WordSpan words) const
    {
        for (const std::string& word : words) {
            // A copy, since a phrase may name itself and a vector must not be given its own
            // elements to insert. Phrases are expanded when they are defined, so one step is
            // enough here.
            const Words expansion = phrases.contains(word) ? phrases.at(word) : Words{word};
            target.insert(target.end(), expansion.begin(), expansion.end());
        }
    }

    void BeginSection(WordSpan words)
    {
        // Has to come before the bars are cleared, since SectionLength counts the old ones. After
        // 8 bars of 4 beats, the next section starts 32 beats later.
        sectionStart += SectionLength();
        bars.clear();
        AppendExpanded(bars, words);
    }

    double SectionLength() const { return static_cast<double>(bars.size()) * score.beatsPerBar; }

    /// The line repeats until it has filled the section.
    void Play(Instrument& instrument, WordSpan line)
    {
        Words words;
        AppendExpanded(words, line);
        // Each line starts again at the top of the section, so the lines of several instruments
        // sound together.
        beat = 0;
        do {
            const double before = beat;
            // Reset on each pass, so that the last length of the line does not carry over into its
            // repeat.
            noteLength = 1;
            for (const std::string& word : words)
                PlayWord(instrument, word);
            // A line of bar lines alone would leave the beat where it was and the loop would never
            // end.
            Require(beat > before, "the line has no notes");
        } while (beat < SectionLength());
        // In a section of 8 beats, a line of 4 plays twice and fits, while a line of 3 stops at 9
        // and is refused. Before the first section, a line plays once at whatever length it has.
        Require(bars.empty() || beat == SectionLength(), "the line runs past the end of its section");
    }

    void PlayWord(Instrument& instrument, const std::string& word)
    {
        if (word == "|") {
            Require(std::fmod(beat, score.beatsPerBar) == 0, fmt::format("a bar line falls on beat {}", beat));
            return;
        }
        // A length holds for the words after it too: in "C4+E4:2 G4" the G4 also lasts 2 beats.
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos)
            noteLength = ParseNumber(word.substr(colon + 1));
        int place = 0;
        for (const std::string& pitch : Split(word.substr(0, colon), '+')) {
            if (pitch != "r")
                instrument.notes.push_back({sectionStart + beat, noteLength, KeyOf(pitch), place++});
        }
        // Comes after the pitches, which start together and look up their chord at this beat.
        beat += noteLength;
    }

    int KeyOf(const std::string& pitch) const
    {
        if (pitch.size() > 1 || !std::isdigit(pitch[0]))
            return ParseKey(pitch);
        const Chord& chord = CurrentChord();
        // Digits count from 1. A "0" wraps round to a huge index, which the size check refuses.
        const auto index = static_cast<std::size_t>(pitch[0] - '1');
        Require(index < chord.size(), fmt::format("the chord on beat {} has no note {}", beat, pitch));
        return chord[index];
    }

    const Chord& CurrentChord() const
    {
        Require(beat < SectionLength(), "a chord's note stands outside the section's bars");
        double bar = 0;
        const double withinBar = std::modf(beat / score.beatsPerBar, &bar);
        const Words names = Split(bars[static_cast<std::size_t>(bar)], ',');
        // The names share the bar equally. With 4 beats to a bar, beat 6 is halfway through the
        // second bar, so "C,G" there gives index 0.5 * 2 = 1, the G.
        const std::string& name = names.at(static_cast<std::size_t>(withinBar * static_cast<double>(names.size())));
        Require(chords.contains(name), fmt::format("there is no chord '{}'", name));
        return chords.at(name);
    }

    std::map<std::string, Chord> chords;
    std::map<std::string, Words> phrases;
    /// The chord names of each bar of the current section.
    Words bars;
    // Counted from the start of the score, while `beat` counts from the start of the section.
    double sectionStart = 0;
    double beat = 0;
    double noteLength = 1;
};

} // namespace

Score ReadScore(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    Require(stream.is_open(), fmt::format("cannot read {}", file.string()));
    ScoreReader reader;
    int lineNumber = 1;
    for (std::string line; std::getline(stream, line); ++lineNumber) {
        const Words words = Split(line, ' ');
        try {
            if (!words.empty() && !words[0].starts_with('#'))
                reader.ReadLine(words[0], WordSpan(words).subspan(1));
        } catch (const std::exception& error) {
            // Errors from std::stod and at() are caught here as well, so they also get their line
            // number.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    }
    return reader.score;
}
