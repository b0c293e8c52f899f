#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The small files in which the local services keep their state. Different files may be used from different threads.
/// A change that fails throws std::system_error and leaves the file as it was.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// 0 when there is no such file.
    virtual std::uintmax_t GetSize(const std::string& name) const = 0;

    /// Replaces the file for good: whenever the power fails, it holds either the old text or the new.
    virtual void Write(const std::string& name, std::string_view text) = 0;
    virtual void Append(const std::string& name, std::string_view text) = 0;
    virtual void Rename(const std::string& name, const std::string& newName) = 0;
    virtual void Remove(const std::string& name) = 0;
};
