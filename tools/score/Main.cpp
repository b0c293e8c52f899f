/*
 * Reads a score, performs it with a SoundFont and writes the raw samples, returning 2 for wrong
 * arguments and 1 for failures.
 */
#include "Performance.h"
#include "ScoreReader.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "Usage: render_score SCORE SOUNDFONT OUTPUT.raw\n");
        return 2;
    }
    try {
        Perform(ReadScore(argv[1]), argv[2]).WriteRaw(argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "render_score: {}\n", error.what());
        return 1;
    }
}
