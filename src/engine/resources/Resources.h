#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// An asset that is absent or cannot be read. The message names it.
class MissingAssetException : public std::runtime_error {
public:
    explicit MissingAssetException(const std::filesystem::path& file);
};

/// A text asset. Its file is read only when ReadText() is called.
struct TextResource {
    /// The file's name without its extension.
    std::string name;
    std::filesystem::path file;

    /// The contents without a leading byte-order mark.
    std::string ReadText() const;
};

/// The game's assets, by path relative to the asset folder: "levels/level_0.json".
namespace Resources {

/// Takes assets from another folder until the application ends.
void SetRoot(std::filesystem::path root);

/// Where the asset is or would be.
std::filesystem::path Locate(std::string_view path);

bool Exists(std::string_view path);

/// Throws MissingAssetException for the first asset that was built but is not there.
void CheckComplete();

/// The contents without a leading byte-order mark. Throws MissingAssetException.
std::string ReadText(std::string_view path);

/// The files directly inside a folder, sorted by name; none when it is absent.
std::vector<TextResource> ListTexts(std::string_view folder);

} // namespace Resources
