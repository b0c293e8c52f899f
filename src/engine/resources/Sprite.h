#pragma once

#include <string>

/// Names a picture by its path under art/, without the extension: Sprite("currency/gold").
/// The file is read when the sprite is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string path) : path(std::move(path)) {}

    const std::string& GetPath() const { return path; }

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string path;
};
