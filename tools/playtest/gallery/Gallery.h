#pragma once

#include "playtest/GameRun.h"

#include <set>

/// Takes a picture of every screen and city, and collects what is wrong with them.
class Gallery {
public:
    /// With no folder, nothing is drawn, which is much quicker and finds the same faults in the texts.
    Gallery(GameRun& game, std::filesystem::path folder);

    GameRun& game;

    /// Goes through the chapters whose name contains `filter`. Each starts the game anew with nothing saved.
    void Run(std::string_view filter);

    /// Writes "<name>.png", and notes overflowing texts, missing glyphs and keys, and logged errors.
    void Shoot(const std::string& name);

    int GetPictureCount() const { return pictures; }
    const std::set<std::string>& GetFaults() const { return faults; }

private:
    void NoteLog(const std::string& place);

    std::filesystem::path folder;
    int pictures = 0;
    std::set<std::string> faults;
};
