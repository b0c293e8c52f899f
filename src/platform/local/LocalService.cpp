/*
 * Posts a service's answers to the platform's callbacks, tied to that service. `forced` is a
 * reference, so changed outcomes apply at once.
 */
#include "platform/local/LocalService.h"

#include "platform/Host.h"
#include "platform/local/LocalPlatform.h"

LocalService::LocalService(LocalPlatform& platform) : platform(platform), forced(platform.outcomes) {}

void LocalService::Later(std::function<void()> action, double delay) const
{
    platform.callbacks.Post({*this, std::move(action)}, delay);
}

bool LocalService::IsOnline() const
{
    return platform.host->IsOnline();
}
