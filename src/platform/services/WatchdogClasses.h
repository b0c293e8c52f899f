#pragma once

/// The device bridge's hang watchdog: "setContext", "startWatchdog", "setTimeout" and "getStacktrace".
inline constexpr const char* WatchdogClass = "com.halvek.anrwatchdog.Watchdog";

/// The device bridge's class that runs the game: "currentActivity".
inline constexpr const char* PlayerClass = "quorvane.Player";
