/*
 * Reads the command line into Options, sets up one GameRun with them and hands it to a single
 * mode: the gallery, the automatic player, the random player, the bench or soak, or else a loop of
 * commands from standard input. Results go to standard output and faults to standard error. The
 * exit status tells a calling script whether the run passed, and an exception from any mode ends
 * up in main.
 */
#include "playtest/Bench.h"
#include "playtest/Commands.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/player/Playthrough.h"
#include "playtest/player/RandomPlayer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

// The defaults also mean "not asked for": Run skips a mode whose path or text is empty, whose
// minutes are zero or whose flag is false.
struct Options {
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    std::string size = "540x1170";
    std::string locale = "en-US";
    std::string language;
    double now = ManualTime().unixTime;
    std::filesystem::path gallery;
    std::string only;
    bool faultsOnly = false;
    bool fromReminder = false;
    std::string autoPlay;
    std::filesystem::path diary;
    bool checkPacing = false;
    double randomMinutes = 0;
    bool bench = false;
    int soakMinutes = 0;
};

// Accepts two whole numbers from 1 to 4096 with an "x" between them, and throws on anything else.
PixelSize ParseSize(const std::string& text)
{
    constexpr int Largest = 4096;
    PixelSize size;
    char extra = 0;
    // The last %c catches trailing text: "540x1170" fills two fields and passes, "540x1170p" fills
    // three and is refused. Five digits at most keep a number from overflowing: "123456x10" stops
    // after 12345, where an "x" should follow.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) == 2;
    // The numbers are compared only if both were read.
    if (!read || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Largest)
        throw std::invalid_argument("The size must read like 540x1170.");
    return size;
}

// Must run before the game starts, so that it begins with this seed, screen and clock. A bad size
// throws from here.
void Configure(HeadlessPlatform& platform, const Options& options)
{
    platform.randomSeed = options.seed;
    platform.locale = options.locale;
    platform.GetDisplay().size = ParseSize(options.size);
    platform.GetTime().unixTime = options.now;
}

int RunGallery(GameRun& game, const Options& options)
{
    // An empty folder tells Gallery to draw nothing. The --gallery option is still needed then, as
    // it is what selects this mode.
    Gallery gallery(game, options.faultsOnly ? std::filesystem::path() : options.gallery);
    gallery.Run(options.only);
    for (const std::string& fault : gallery.GetFaults())
        std::cerr << fault << '\n';
    fmt::print("{{\"pictures\": {}}}\n", gallery.GetPictureCount());
    // A filter that matches no chapter takes no picture, and that counts as a failure and not as a
    // clean pass.
    return gallery.GetFaults().empty() && gallery.GetPictureCount() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunAutoPlayer(GameRun& game, const Options& options)
{
    // Without --diary the path is empty, so the stream does not open and what is written to it is
    // dropped.
    std::ofstream diary(options.diary);
    // The parser lets through only "tutorial" and "game", so zero levels stands for the tutorial
    // alone.
    const int levels = options.autoPlay == "game" ? Playthrough::LevelCount : 0;
    const Playthrough played = Playthrough::Play(game, levels, diary);
    const std::vector<std::string> faults = played.FindPacingFaults();
    for (const std::string& fault : faults)
        std::cerr << fault << '\n';
    std::cout << played.ToJson() << '\n';
    // Pacing faults are printed in any case, but they fail the run only with --check-pacing.
    return options.checkPacing && !faults.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunRandomPlayer(GameRun& game, const Options& options)
{
    RandomPlayer player(game, options.seed);
    player.draws = !options.faultsOnly;
    // The seed also picks the kind of save, so consecutive seeds take the kinds in turn: with
    // three kinds, seeds 6, 7 and 8 would give 0, 1 and 2.
    player.Begin(static_cast<RandomPlayer::Save>(options.seed % RandomPlayer::SaveKinds));
    // Play takes seconds: 1.5 minutes become 90.
    player.Play(options.randomMinutes * 60);
    fmt::print("{{\"actions\": {}}}\n", player.GetActionCount());
    return EXIT_SUCCESS;
}

/// The modes that make up their own saved games leave the one in the data directory alone.
std::filesystem::path ChooseDataDirectory(const Options& options)
{
    if (options.bench || options.soakMinutes > 0)
        return options.dataDirectory / "bench";
    // An empty path means that progress is saved nowhere.
    return options.gallery.empty() && options.randomMinutes == 0 ? options.dataDirectory : std::filesystem::path();
}

// The order of the tests decides when several modes are given: the gallery comes before the
// automatic player, then random play, then bench and soak. The folder must be chosen first, as
// GameRun takes it when it is made.
int Run(const Options& options)
{
    GameRun game(ChooseDataDirectory(options));
    Configure(game.platform, options);
    game.ChooseLanguage(options.language);
    if (!options.gallery.empty())
        return RunGallery(game, options);
    if (!options.autoPlay.empty())
        return RunAutoPlayer(game, options);
    if (options.randomMinutes > 0)
        return RunRandomPlayer(game, options);
    if (options.bench || options.soakMinutes > 0) {
        // With both given, only the bench runs.
        std::cout << (options.bench ? RunBench(game) : RunSoak(game, options.soakMinutes)) << '\n';
        return EXIT_SUCCESS;
    }
    // Only the command mode starts the game here; the others leave that to what they call.
    game.Start();
    if (options.fromReminder)
        game.MarkLaunchedFromNotification();
    RunCommands(game, std::cin, std::cout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // Declaring the options can throw too; every failure ends in one line and a non-zero status.
    try {
        // Declared before the parser, which keeps references to these fields and writes into them
        // while parsing.
        Options options;
        CLI::App parser("Runs Quorvane with no window, on a clock of its own. Reads one command a line.", "playtest");
        parser.add_option("--data-dir", options.dataDirectory, "Where progress is saved (default: nowhere)");
        parser.add_option("--seed", options.seed, "Of all chance in the game");
        parser.add_option("--size", options.size, "Of the screen, in pixels")->capture_default_str();
        parser.add_option("--locale", options.locale, "Of the device")->capture_default_str();
        parser.add_option("--language", options.language, "Chosen in the settings, by id, such as Swedish");
        parser.add_option("--now", options.now, "The wall clock at the start, in Unix seconds")
            ->check(CLI::Range(0.0, 2e11));
        parser.add_flag("--from-reminder", options.fromReminder, "Start as if opened from the last run's reminder");
        parser.add_option("--gallery", options.gallery, "Write a picture of every screen and city into this folder");
        parser.add_option("--only", options.only, "Only the gallery's chapters whose name contains this");
        parser.add_flag("--faults-only", options.faultsOnly, "Draw nothing in the gallery or in random play");
        parser.add_option("--auto", options.autoPlay, "Play this much by taps alone")
            ->check(CLI::IsMember({"tutorial", "game"}));
        parser.add_option("--diary", options.diary, "Write the player's purchases into this file")->needs("--auto");
        parser.add_flag("--check-pacing", options.checkPacing, "Fail when the game is too slow or too quick")
            ->needs("--auto");
        // Zero is refused, as Run reads it as "not given".
        parser.add_option("--random", options.randomMinutes, "Try to break the game for this many minutes of play")
            ->check(CLI::PositiveNumber);
        // Without a data directory, the bench folder would land in the working directory.
        parser.add_flag("--bench", options.bench, "Measure the fully built last level")->needs("--data-dir");
        parser.add_option("--soak", options.soakMinutes, "Watch the memory over this many minutes of play")
            ->check(CLI::PositiveNumber)
            ->needs("--data-dir");
        // On a wrong option or --help, this macro prints the message and returns from main with
        // the parser's own status, so Run is not reached.
        CLI11_PARSE(parser, argc, argv);

        return Run(options);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
