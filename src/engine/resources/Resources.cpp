/*
 * Finds assets below one folder shared by the whole application and reads them as text. Paths go
 * through Locate, which joins them to that folder, and reading goes through TextResource, which
 * strips the byte-order mark. SetRoot affects only later lookups, since resources already listed
 * keep their full path.
 */
#include "engine/resources/Resources.h"

#include "base/AppState.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct AssetFolder {
    // An executable at /opt/game/bin/run leads to /opt/game/share and the folder named here. The
    // link in /proc names the real file, so the working directory does not matter.
    fs::path path = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvane";
};

AppState<AssetFolder> assetFolder;

} // namespace

MissingAssetException::MissingAssetException(const fs::path& file)
    : std::runtime_error("The asset " + file.string() + " is missing or cannot be read.")
{
}

std::string TextResource::ReadText() const
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw MissingAssetException(file);
    std::ostringstream contents;
    // An empty file sets the failure flag of `contents`, but the text is still the right, empty
    // one.
    contents << stream.rdbuf();
    std::string text = std::move(contents).str();
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

void Resources::SetRoot(fs::path root)
{
    assetFolder->path = std::move(root);
}

fs::path Resources::Locate(std::string_view path)
{
    // An absolute path would replace the folder instead of extending it.
    return assetFolder->path / path;
}

bool Resources::Exists(std::string_view path)
{
    std::error_code ignored;
    // With an error code given, a failed lookup counts as absent and does not throw.
    return fs::exists(Locate(path), ignored);
}

void Resources::CheckComplete()
{
    // The manifest names one asset a line; if it is missing itself, ReadText throws for it.
    std::istringstream manifest(ReadText("manifest.txt"));
    for (std::string path; std::getline(manifest, path);) {
        if (!Exists(path))
            throw MissingAssetException(Locate(path));
    }
}

std::string Resources::ReadText(std::string_view path)
{
    return TextResource{.file = Locate(path)}.ReadText();
}

std::vector<TextResource> Resources::ListTexts(std::string_view folder)
{
    std::vector<TextResource> texts;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Locate(folder), ignored)) {
        if (entry.is_regular_file(ignored))
            texts.push_back({entry.path().stem().string(), entry.path()});
    }
    // Directories are listed in no particular order. Files that differ only in extension share a
    // name, and their order stays open.
    std::ranges::sort(texts, {}, &TextResource::name);
    return texts;
}
