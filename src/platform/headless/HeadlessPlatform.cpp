#include "platform/headless/HeadlessPlatform.h"

#include "platform/desktop/SqlitePreferenceStorage.h"
#include "platform/local/DiskFileStore.h"
#include "platform/local/MemoryFileStore.h"

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& dataDirectory)
{
    locale = "en-US";
    time = std::make_unique<ManualTime>();
    host = std::make_unique<HeadlessHost>();
    display = std::make_unique<HeadlessDisplay>();
    audio = std::make_unique<HeadlessAudio>();
    notifier = std::make_unique<HeadlessNotifier>();
    // How long a frame takes here depends on the machine's load, which must not change the course of a run.
    outcomes.watchdog = false;
    if (dataDirectory.empty()) {
        storage = std::make_shared<MemoryPreferenceStorage>();
        files = std::make_unique<MemoryFileStore>();
    } else {
        storage = std::make_shared<SqlitePreferenceStorage>(dataDirectory);
        files = std::make_unique<DiskFileStore>(dataDirectory);
    }
    ReloadPreferences();
}

void HeadlessPlatform::ReloadPreferences()
{
    preferences = std::make_unique<Preferences>(storage);
}
