/*
 * Parses the command line, then builds the log printer, the platform and the application, opens
 * the game and runs it until the loop returns. Exceptions that get out of any of these steps
 * surface in main, which prints them and returns a failure status.
 */
#include "base/Log.h"
#include "engine/Application.h"
#include "platform/desktop/DesktopPlatform.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

/// Shows what went wrong on the terminal.
class ConsoleLog : public Trackable {
public:
    ConsoleLog() { Log::MessageReceived().Add(*this, &ConsoleLog::Write); }

private:
    void Write(const LogEntry& entry)
    {
        if (entry.level != LogLevel::Info)
            std::cerr << ToString(entry.level) << ": " << entry.text << '\n' << entry.stack;
    }
};

void Play(const std::filesystem::path& dataDirectory)
{
    // Built first and so destroyed last, which lets it print entries logged while the platform and
    // the application start and shut down.
    ConsoleLog console;
    // An absent --data-dir leaves the path empty, which selects the default directory.
    DesktopPlatform platform(dataDirectory.empty() ? DefaultDataDirectory() : dataDirectory);
    Application application(platform);
    OpenGame();
    application.Run();
}

} // namespace

int main(int argc, char** argv)
{
    // Declaring the options can throw too; every failure ends in one line and a non-zero status.
    try {
        std::filesystem::path dataDirectory;
        CLI::App options("Quorvane: buy shares, collect dividends and grow three cities.", "quorvane");
        options.set_version_flag("--version", "Quorvane " + Application::GetVersion());
        options.add_option("--data-dir", dataDirectory, "Where progress is saved (default: $XDG_DATA_HOME/quorvane)");
        // The macro returns from main itself after --help, --version or a bad option, so the game
        // does not start then.
        CLI11_PARSE(options, argc, argv);

        Play(dataDirectory);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "quorvane: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
