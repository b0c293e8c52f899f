/*
 * Declares a FileStore that resolves names against one folder path. It holds nothing but that
 * path, no open handles and no cached text, so each call goes to the file system afresh.
 */
#pragma once

#include "platform/local/FileStore.h"

#include <filesystem>

/// Files in a folder that exists.
class DiskFileStore : public FileStore {
public:
    explicit DiskFileStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& name) const override;
    std::uintmax_t GetSize(const std::string& name) const override;
    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;

private:
    std::filesystem::path folder;
};
