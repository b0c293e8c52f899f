/*
 * Puts together the services the game runs on under a Linux desktop. The constructor fills the
 * members of LocalPlatform one after another, beginning with the preferences. The clock and the
 * host are small classes kept here, while the other services come from their own headers.
 * DefaultDataDirectory picks a folder from the environment that can be passed to the constructor.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/time/TimeSource.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopLocale.h"
#include "platform/desktop/DesktopNotifier.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/SqlitePreferenceStorage.h"
#include "platform/local/DiskFileStore.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <random>

namespace {

class SystemTime : public TimeSource {
public:
    // This clock goes on counting while the machine sleeps, and setting the date does not move it.
    double RealTime() const override { return Read(CLOCK_BOOTTIME); }
    double UnixTime() const override { return Read(CLOCK_REALTIME); }

    int UtcOffset(double unixSeconds) const override
    {
        const auto moment = ToInt<std::time_t>(unixSeconds);
        std::tm local{};
        // Seconds east of UTC at that moment, summer time included: 7200 for UTC+2. A time that
        // cannot be converted counts as UTC.
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    static double Read(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

class DesktopHost : public Host {
public:
    // The desktop's services are all local, so they are always within reach.
    bool IsOnline() const override { return true; }

    void OpenUrl(const std::string& url) override
    {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    }
};

} // namespace

std::filesystem::path DefaultDataDirectory()
{
    // A relative or empty value is passed over, and the home directory decides instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "quorvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quorvane";
    throw std::runtime_error("There is no home directory to save in; name a folder with --data-dir.");
}

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataDirectory)
{
    // Comes first, so that a folder that cannot be used throws before the display and the sound
    // are set up.
    preferences = std::make_unique<Preferences>(std::make_shared<SqlitePreferenceStorage>(dataDirectory));
    std::random_device entropy;
    // Each call gives 32 bits. The first is widened before the shift, as a 32-bit value cannot be
    // shifted by 32.
    randomSeed = std::uint64_t{entropy()} << 32 | entropy();
    locale = ReadDesktopLocale();
    time = std::make_unique<SystemTime>();
    host = std::make_unique<DesktopHost>();
    display = std::make_unique<DesktopDisplay>();
    audio = OpenSdlAudio();
    files = std::make_unique<DiskFileStore>(dataDirectory);
    notifier = std::make_unique<DesktopNotifier>();
}
