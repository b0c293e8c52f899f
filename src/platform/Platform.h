#pragma once

#include "platform/CallbackQueue.h"

#include <cstdint>
#include <memory>
#include <string>

class AudioOutput;
class DeviceBridge;
class Display;
class Host;
class Preferences;
class TimeSource;

/// The device: everything that a port has to supply. One exists at a time, and it outlives the application.
class Platform {
public:
    Platform();
    Platform(const Platform&) = delete;
    virtual ~Platform();

    static Platform& Current();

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
};
