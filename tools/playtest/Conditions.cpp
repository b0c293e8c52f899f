#include "playtest/Conditions.h"

#include "platform/headless/HeadlessPlatform.h"

void SetCondition(HeadlessPlatform& platform, const std::string& name, const std::string& value)
{
    if (name == "network" && (value == "online" || value == "offline"))
        platform.GetHost().online = value == "online";
    else
        throw std::invalid_argument("There is no condition " + name + " " + value + ".");
}
