#pragma once

#include "platform/CallbackQueue.h"
#include "platform/Heartbeat.h"

#include <cstdint>
#include <memory>
#include <string>

class AdsSdk;
class AnalyticsSdk;
class AudioOutput;
class ConsentManager;
class DeviceBridge;
class Display;
class Host;
class NotificationCenter;
class Preferences;
class SheetPresenter;
class StoreSdk;
class TimeSource;

/// The device: everything that a port has to supply. One exists at a time, and it outlives the application.
class Platform {
public:
    Platform();
    Platform(const Platform&) = delete;
    virtual ~Platform();

    static Platform& Current();

    /// The services exist from the first of these calls to the second: for as long as an application does.
    virtual void StartServices() = 0;
    virtual void StopServices() = 0;
    /// Lets the services do what has fallen due: before each frame, and each time a paused game wakes.
    virtual void PollServices(bool inBackground) = 0;
    /// The seconds for which a paused game may sleep.
    virtual double GetPausedWakeInterval() const { return 5; }

    /// The operating system, such as "Android".
    std::string name;
    /// A language tag such as "ru-RU"; empty when the device has none.
    std::string locale;
    /// Has the locale classes from the start.
    std::unique_ptr<DeviceBridge> bridge;
    std::uint64_t randomSeed = 0;

    CallbackQueue callbacks;
    std::unique_ptr<TimeSource> time;
    std::unique_ptr<Host> host;
    std::unique_ptr<Display> display;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<AudioOutput> audio;

    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<ConsentManager> consent;
    std::unique_ptr<StoreSdk> store;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<NotificationCenter> notifications;
    /// Set by the game.
    Ref<SheetPresenter> sheets;
    Heartbeat heartbeat;
};
