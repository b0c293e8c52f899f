#pragma once

#include <optional>
#include <string>
#include <utility>

/// Puts a notification before the player, one at a time.
class Notifier {
public:
    struct Banner {
        std::string title;
        std::string text;
        /// A picture's path; may be empty.
        std::string iconFile;
    };

    virtual ~Notifier() = default;

    /// Replaces the one on show. Does nothing where notifications cannot be shown.
    virtual void Show(const Banner& banner) = 0;
    virtual void Withdraw() = 0;
    virtual bool IsShowing() const = 0;

    /// True once after the player has opened the one on show. Never waits.
    virtual bool TakeOpened() = 0;
};

/// A notifier that nobody sees, and whose owner plays the player.
class HeadlessNotifier : public Notifier {
public:
    std::optional<Banner> shown;

    void Open() { opened = shown.has_value(); }

    void Show(const Banner& banner) override { shown = banner; }
    void Withdraw() override { shown.reset(); }
    bool IsShowing() const override { return shown.has_value(); }
    bool TakeOpened() override { return std::exchange(opened, false); }

private:
    bool opened = false;
};
