/*
 * Claims a folder for one process by holding an flock on a file named "lock" inside it, from
 * construction until the descriptor is closed.
 */
#include "platform/desktop/DataDirectory.h"

#include "platform/PreferenceStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

int OpenLockFile(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // With O_CLOEXEC a program started by the game does not inherit the descriptor, which
        // would otherwise keep the lock held after the game ends.
        if (const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); file >= 0)
            return file;
    }
    if (!error)
        error.assign(errno, std::generic_category());
    throw StorageError(fmt::format("Cannot write to the data directory {}: {}.", folder.string(), error.message()));
}

} // namespace

// The lock file is opened through the member path, since folder has been moved from by then.
// LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
DataDirectory::DataDirectory(std::filesystem::path folder) : path(std::move(folder)), lockFile(OpenLockFile(path))
{
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(lockFile);
        throw StorageError(fmt::format("Quorvane is already running with the data directory {}.", path.string()));
    }
}

DataDirectory::~DataDirectory()
{
    close(lockFile);
}
