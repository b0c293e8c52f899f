#pragma once

#include "base/time/TimeSource.h"
#include "platform/Host.h"
#include "platform/MemoryPreferenceStorage.h"
#include "platform/Preferences.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/Notifier.h"

class HeadlessHost : public Host {
public:
    bool online = true;
    std::vector<std::string> openedUrls;

    bool IsOnline() const override { return online; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

/// A device for tests and tools: no window, no sound, and time that passes only when told to.
class HeadlessPlatform : public LocalPlatform {
public:
    /// Saves in the data directory as the desktop does; without one, in memory.
    explicit HeadlessPlatform(const std::filesystem::path& dataDirectory = {});

    ManualTime& GetTime() const { return static_cast<ManualTime&>(*time); }
    HeadlessHost& GetHost() const { return static_cast<HeadlessHost&>(*host); }
    HeadlessDisplay& GetDisplay() const { return static_cast<HeadlessDisplay&>(*display); }
    HeadlessAudio& GetAudio() const { return static_cast<HeadlessAudio&>(*audio); }
    HeadlessNotifier& GetNotifier() const { return static_cast<HeadlessNotifier&>(*notifier); }
    /// What has been flushed, when there is no data directory.
    MemoryPreferenceStorage& GetStorage() const { return dynamic_cast<MemoryPreferenceStorage&>(*storage); }

    /// Forgets the writes that were not flushed, as a new process would.
    void ReloadPreferences();

private:
    std::shared_ptr<PreferenceStorage> storage;
};
