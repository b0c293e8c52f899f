/*
 * Keeps the one live platform in a file-wide pointer, set by the constructor and cleared by the
 * destructor, through which Current and Prefs reach it.
 */
#include "platform/Platform.h"

#include "base/time/TimeSource.h"
#include "platform/AudioOutput.h"
#include "platform/DeviceBridge.h"
#include "platform/Display.h"
#include "platform/Host.h"
#include "platform/LocaleClasses.h"
#include "platform/Preferences.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/ConsentManager.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/StoreSdk.h"

namespace {

Platform* current = nullptr;

} // namespace

Platform::Platform() : bridge(std::make_unique<DeviceBridge>())
{
    // Throwing from the constructor skips the destructor, so the platform that already exists
    // stays current.
    if (current)
        throw std::logic_error("Only one platform can exist at a time.");
    // The classes refer to the member itself; locale is declared before bridge and is therefore
    // destroyed after it.
    RegisterLocaleClasses(*bridge, locale);
    current = this;
}

Platform::~Platform()
{
    // The members are destroyed after this body, so their destructors can no longer use Current().
    current = nullptr;
}

Platform& Platform::Current()
{
    if (!current)
        throw std::logic_error("No platform has been set up.");
    return *current;
}

Preferences& Prefs()
{
    return *Platform::Current().preferences;
}
