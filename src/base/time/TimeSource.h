#pragma once

/// Where the Clock gets the time from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds since some fixed moment. Never goes back, and runs on through system sleep.
    virtual double RealTime() const = 0;

    /// The wall clock, in seconds since 1970 UTC.
    virtual double UnixTime() const = 0;

    /// Seconds by which local time is ahead of UTC at the given moment.
    virtual int UtcOffset(double unixSeconds) const = 0;
};

/// Time that passes only when told to.
class ManualTime : public TimeSource {
public:
    double real = 0;
    double unixTime = 1'800'000'000;
    int utcOffset = 0;

    void Advance(double seconds)
    {
        real += seconds;
        unixTime += seconds;
    }

    double RealTime() const override { return real; }
    double UnixTime() const override { return unixTime; }
    int UtcOffset(double) const override { return utcOffset; }
};
