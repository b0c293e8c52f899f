/*
 * Keeps files as strings in a map under one mutex; reads lock it directly, while every change goes
 * through BeginChange, which can refuse.
 */
#include "platform/local/MemoryFileStore.h"

#include <system_error>

std::optional<std::string> MemoryFileStore::Read(const std::string& name) const
{
    const std::lock_guard lock(mutex);
    const auto found = files.find(name);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
}

std::uintmax_t MemoryFileStore::GetSize(const std::string& name) const
{
    const std::lock_guard lock(mutex);
    const auto found = files.find(name);
    // An absent file and an empty one both give 0; Read tells them apart.
    return found != files.end() ? found->second.size() : 0;
}

void MemoryFileStore::Write(const std::string& name, std::string_view text)
{
    const auto lock = BeginChange();
    files[name] = text;
}

void MemoryFileStore::Append(const std::string& name, std::string_view text)
{
    const auto lock = BeginChange();
    files[name] += text;
}

void MemoryFileStore::Rename(const std::string& name, const std::string& newName)
{
    const auto lock = BeginChange();
    files[newName] = std::move(files[name]);
    files.erase(name);
}

void MemoryFileStore::Remove(const std::string& name)
{
    const auto lock = BeginChange();
    files.erase(name);
}

std::unique_lock<std::mutex> MemoryFileStore::BeginChange()
{
    // Throws before anything is touched, so a refused change leaves the files as they were.
    // RecordFile catches this type and reports a failed write.
    if (failing)
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    // The caller must keep the returned lock until its change is done.
    return std::unique_lock(mutex);
}
