#pragma once

#include "platform/Platform.h"
#include "platform/local/FileStore.h"
#include "platform/local/ForcedOutcomes.h"

class HangMonitor;
class LocalAds;
class LocalConsent;
class LocalNotifications;
class LocalStore;
class Notifier;

/// A device whose ads, store, analytics, notifications and watchdog all stay on the player's machine.
class LocalPlatform : public Platform {
public:
    LocalPlatform();
    ~LocalPlatform() override;

    ForcedOutcomes outcomes;
    /// A derived platform supplies these two.
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Notifier> notifier;

    void StartServices() override;
    void PollServices(bool inBackground) override;
    void StopServices() override;
    double GetPausedWakeInterval() const override;

    /// Makes the services forget the player. Only while no application runs.
    void EraseServiceFiles();

    // Only while an application runs.
    LocalAds& GetAds() const;
    LocalConsent& GetConsent() const;
    LocalStore& GetStore() const;
    LocalNotifications& GetNotifications() const;

private:
    void RegisterWatchdog();

    std::unique_ptr<HangMonitor> hangMonitor;
};
