/*
 * Sends "network" to the host's online flag, after checking the value, and any other name to the
 * platform's outcomes.
 */
#include "playtest/Conditions.h"

#include "platform/headless/HeadlessPlatform.h"

void SetCondition(HeadlessPlatform& platform, const std::string& name, const std::string& value)
{
    if (name != "network")
        platform.outcomes.Set(name, value);
    else if (value == "online" || value == "offline")
        platform.GetHost().online = value == "online";
    else
        throw std::invalid_argument("The network is online or offline.");
}
