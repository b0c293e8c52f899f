#include "platform/desktop/DataDirectory.h"

#include "platform/PreferenceStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace {

int OpenLockFile(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        if (const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); file >= 0)
            return file;
    }
    if (!error)
        error.assign(errno, std::generic_category());
    throw StorageError(fmt::format("Cannot write to the data directory {}: {}.", folder.string(), error.message()));
}

std::filesystem::path FolderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

} // namespace

DataDirectory::DataDirectory(std::filesystem::path folder) : path(std::move(folder)), lockFile(OpenLockFile(path))
{
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lockFile);
        throw StorageError(fmt::format("Quorvane is already running with the data directory {}.", path.string()));
    }
}

DataDirectory::~DataDirectory()
{
    close(lockFile);
}

std::filesystem::path DataDirectory::DefaultPath()
{
    if (const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "quorvane";
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/quorvane";
    throw StorageError("Neither XDG_DATA_HOME nor HOME is set; choose a data directory with --data-dir.");
}
