/*
 * Builds the services of a local device, polls them and takes them down, and offers its hang
 * monitor through the device bridge. StartServices must run before PollServices or a getter, since
 * both dereference what it creates. It reads `files` while building the store, so a derived
 * platform has to have supplied that by then.
 */
#include "platform/local/LocalPlatform.h"

#include "platform/DeviceBridge.h"
#include "platform/local/HangMonitor.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalStore.h"
#include "platform/local/Notifier.h"
#include "platform/services/WatchdogClasses.h"

namespace {

// Short enough that opening a notification feels immediate.
constexpr double NotificationWakeInterval = 0.2;

DeviceMethod WithTimeout(HangMonitor& monitor, void (HangMonitor::*method)(std::chrono::milliseconds))
{
    // Throws when the first argument is absent or is not a 64-bit integer. The monitor is captured
    // by reference and must outlive the method.
    return [&monitor, method](const DeviceArguments& arguments) {
        (monitor.*method)(std::chrono::milliseconds(std::get<std::int64_t>(arguments.at(0))));
        return DeviceValue();
    };
}

DeviceHandle CreateWatchdog(HangMonitor& monitor)
{
    return DeviceObject::Create({
        // A phone's watchdog finds its folder through the context; this one has its files already.
        {"setContext", [](const DeviceArguments&) { return DeviceValue(); }},
        {"startWatchdog", WithTimeout(monitor, &HangMonitor::Start)},
        {"setTimeout", WithTimeout(monitor, &HangMonitor::SetTimeout)},
        {"getStacktrace", [&monitor](const DeviceArguments&) { return monitor.TakeReport(); }},
    });
}

} // namespace

LocalPlatform::LocalPlatform()
{
    name = "Linux";
}

LocalPlatform::~LocalPlatform()
{
    // The service pointers belong to the base class, which is destroyed after this class's `files`
    // and `outcomes`. Without this call the services would outlive what they refer to.
    LocalPlatform::StopServices();
}

void LocalPlatform::StartServices()
{
    ads = std::make_unique<LocalAds>(*this);
    consent = std::make_unique<LocalConsent>(*this);
    store = std::make_unique<LocalStore>(*this);
    analytics = std::make_unique<LocalAnalytics>(*this);
    notifications = std::make_unique<LocalNotifications>(*this);
    RegisterWatchdog();
}

void LocalPlatform::PollServices(bool inBackground)
{
    GetAds().Poll();
    GetConsent().Poll();
    GetStore().Poll();
    GetNotifications().Poll(inBackground);
}

void LocalPlatform::StopServices()
{
    // With the game gone, nothing could answer a click on it.
    if (notifier)
        notifier->Withdraw();
    // Goes before the monitor's reset, because the registered constructor dereferences
    // `hangMonitor`.
    bridge->UnregisterClass(WatchdogClass);
    hangMonitor.reset();
    notifications.reset();
    analytics.reset();
    store.reset();
    consent.reset();
    ads.reset();
}

double LocalPlatform::GetPausedWakeInterval() const
{
    // While a notification is up, a paused game wakes five times a second, so that Poll soon
    // notices the player opening it.
    return notifier->IsShowing() ? NotificationWakeInterval : Platform::GetPausedWakeInterval();
}

void LocalPlatform::EraseServiceFiles()
{
    // A running service keeps its record in memory and writes it back whole, which would bring an
    // erased file back.
    for (const char* file : {LocalConsent::File, LocalStore::File, LocalNotifications::File, LocalAnalytics::EventsFile,
             LocalAnalytics::OlderEventsFile, LocalAnalytics::UserFile, HangMonitor::ReportFile})
        files->Remove(file);
}

LocalAds& LocalPlatform::GetAds() const
{
    // The cast is unchecked and rests on StartServices having put a LocalAds here. The getters
    // below follow the same rule.
    return static_cast<LocalAds&>(*ads);
}

LocalConsent& LocalPlatform::GetConsent() const
{
    return static_cast<LocalConsent&>(*consent);
}

LocalStore& LocalPlatform::GetStore() const
{
    return static_cast<LocalStore&>(*store);
}

LocalNotifications& LocalPlatform::GetNotifications() const
{
    return static_cast<LocalNotifications&>(*notifications);
}

void LocalPlatform::RegisterWatchdog()
{
    hangMonitor = std::make_unique<HangMonitor>(heartbeat, *files, outcomes.watchdog);
    bridge->RegisterClass(PlayerClass, {{"currentActivity", [](auto&) { return DeviceObject::Create({}); }}});
    bridge->RegisterClass(
        WatchdogClass, {{DeviceBridge::Constructor, [this](auto&) { return CreateWatchdog(*hangMonitor); }}});
}
