#pragma once

#include <string>

class HeadlessPlatform;

/// Sets one of the outside conditions that the game has to cope with. Throws for an unknown name or value.
void SetCondition(HeadlessPlatform& platform, const std::string& name, const std::string& value);
