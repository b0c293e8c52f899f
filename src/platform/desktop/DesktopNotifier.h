#pragma once

#include "platform/local/Notifier.h"

#include <cstdint>

struct DBusConnection;
struct DBusMessage;

/// Desktop notifications over the session bus. It connects when it first has something to show, and stays silent
/// where there is no bus or nobody on it shows notifications.
class DesktopNotifier : public Notifier {
public:
    explicit DesktopNotifier(std::string busAddress = FindSessionBus()) : busAddress(std::move(busAddress)) {}
    DesktopNotifier(const DesktopNotifier&) = delete;
    ~DesktopNotifier() override;

    /// Empty when the desktop has none. Never starts one.
    static std::string FindSessionBus();

    void Show(const Banner& banner) override;
    void Withdraw() override;
    bool IsShowing() const override { return awaitedReply != 0 || shownId != 0; }
    bool TakeOpened() override;

private:
    bool Connect();
    void Disconnect();
    std::uint32_t Send(DBusMessage& message);
    /// True for the click that opens our notification.
    bool Receive(DBusMessage& message);

    std::string busAddress;
    DBusConnection* connection = nullptr;
    std::uint32_t awaitedReply = 0;
    std::uint32_t shownId = 0;
};
