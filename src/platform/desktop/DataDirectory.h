#pragma once

#include <filesystem>

/// The folder of the saved game, locked against other copies of the game while this object lives.
/// The system lifts the lock however the process ends.
class DataDirectory {
public:
    /// Creates the folder if need be. Throws StorageError, with a message for the player, when it cannot be written
    /// or is in use.
    explicit DataDirectory(std::filesystem::path folder);
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};
