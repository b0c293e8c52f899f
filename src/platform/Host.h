#pragma once

#include <string>

/// What the game asks of the operating system around it.
class Host {
public:
    virtual ~Host() = default;

    virtual bool IsOnline() const = 0;

    /// Shows a web address outside the game.
    virtual void OpenUrl(const std::string& url) = 0;
};
