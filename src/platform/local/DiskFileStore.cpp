/*
 * Keeps each named file directly under one folder, using POSIX descriptors for writing text and
 * the standard library for the rest. Write puts the text in a draft beside the target, syncs it
 * and renames it over the target, so the old text stays whole until the new is complete. Append
 * works in place and cuts the file back if it fails. OpenFile closes its descriptor on every way
 * out, and its Check turns errno into a std::system_error that names the path.
 */
#include "platform/local/DiskFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

class OpenFile {
public:
    OpenFile(std::filesystem::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        // A constructor that throws runs no destructor, so a descriptor that was never opened is
        // not closed either.
        Check(descriptor >= 0);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    void Write(std::string_view text) const
    {
        // `write` may take only part of the text, so the loop drops what was taken and goes on. An
        // interrupted call returns -1, which counts as 0 bytes and is simply tried again.
        while (!text.empty()) {
            const ssize_t written = write(descriptor, text.data(), text.size());
            Check(written >= 0 || errno == EINTR);
            text.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    void Sync() const { Check(fsync(descriptor) == 0); }
    bool TrySync() const { return fsync(descriptor) == 0; }

private:
    void Check(bool succeeded) const
    {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category(), path.string());
    }

    // Must stay declared before `descriptor`: members are initialised in this order, and `open`
    // reads the path from here.
    std::filesystem::path path;
    int descriptor;
};

} // namespace

std::optional<std::string> DiskFileStore::Read(const std::string& name) const
{
    const std::ifstream file(folder / name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::uintmax_t DiskFileStore::GetSize(const std::string& name) const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder / name, error);
    return error ? 0 : size;
}

void DiskFileStore::Write(const std::string& name, std::string_view text)
{
    // Opened before anything changes, so a folder that cannot be opened is reported while the old
    // file still stands.
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    const OpenFile draft(folder / (name + ".new"), O_WRONLY | O_CREAT | O_TRUNC);
    draft.Write(text);
    // Must come before the rename, or a power failure could leave the final name on a file whose
    // text never reached the disk.
    draft.Sync();
    Rename(name + ".new", name);
    // The new text stands by now, so this must not report a failure.
    directory.TrySync();
}

void DiskFileStore::Append(const std::string& name, std::string_view text)
{
    const OpenFile file(folder / name, O_WRONLY | O_CREAT | O_APPEND);
    // The length to return to: if 30 bytes of a 50-byte text reach a file of 100, it is cut from
    // 130 back to 100.
    const std::uintmax_t oldSize = GetSize(name);
    try {
        file.Write(text);
    } catch (const std::system_error&) {
        std::filesystem::resize_file(folder / name, oldSize);
        throw;
    }
}

void DiskFileStore::Rename(const std::string& name, const std::string& newName)
{
    std::filesystem::rename(folder / name, folder / newName);
}

void DiskFileStore::Remove(const std::string& name)
{
    std::filesystem::remove(folder / name);
}
