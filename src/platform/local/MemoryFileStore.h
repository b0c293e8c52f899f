#pragma once

#include "platform/local/FileStore.h"

#include <atomic>
#include <map>
#include <mutex>

/// Files that last as long as the object.
class MemoryFileStore : public FileStore {
public:
    /// While set, every change throws, as on a full disk.
    std::atomic<bool> failing = false;

    std::optional<std::string> Read(const std::string& name) const override;
    std::uintmax_t GetSize(const std::string& name) const override;
    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;

private:
    std::unique_lock<std::mutex> BeginChange();

    mutable std::mutex mutex;
    std::map<std::string, std::string> files;
};
