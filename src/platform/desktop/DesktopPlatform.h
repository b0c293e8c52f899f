#pragma once

#include "platform/local/LocalPlatform.h"

#include <filesystem>

/// $XDG_DATA_HOME/quorvane, or its standard fallback under the home directory.
std::filesystem::path DefaultDataDirectory();

/// A Linux desktop. Throws, with a message for the player, when the game cannot run on it.
class DesktopPlatform : public LocalPlatform {
public:
    explicit DesktopPlatform(const std::filesystem::path& dataDirectory);
};
