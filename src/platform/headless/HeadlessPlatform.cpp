#include "platform/headless/HeadlessPlatform.h"

#include "platform/desktop/SqlitePreferenceStorage.h"

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& dataDirectory)
{
    locale = "en-US";
    time = std::make_unique<ManualTime>();
    host = std::make_unique<HeadlessHost>();
    display = std::make_unique<HeadlessDisplay>();
    audio = std::make_unique<HeadlessAudio>();
    if (dataDirectory.empty())
        storage = std::make_shared<MemoryPreferenceStorage>();
    else
        storage = std::make_shared<SqlitePreferenceStorage>(dataDirectory);
    ReloadPreferences();
}

void HeadlessPlatform::ReloadPreferences()
{
    preferences = std::make_unique<Preferences>(storage);
}
