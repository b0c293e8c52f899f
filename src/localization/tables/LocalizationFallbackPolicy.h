#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Localization {

/// One language's texts by key. Keys are case-sensitive.
using Library = std::map<std::string, std::string, std::less<>>;

enum class LocalizationTextSource { SelectedLocalization, DefaultLocalization, Missing };

/// What makes a string table valid, and which text a key gets.
namespace LocalizationFallbackPolicy {

inline constexpr std::string_view EmptyKeyMarker = "[EMPTY]";

/// A table is the line "Id,<localizationId>" followed by lines of a key and a text. A key without a text is left out.
/// On failure `library` is empty and `error` says why; on success `error` is empty.
bool TryParseLibrary(std::string_view localizationId, std::string_view csvText, Library& library, std::string& error);

/// Always sets `text`: the selected language's, else the default language's, else a marker that names the key.
LocalizationTextSource ResolveText(
    std::string_view key, const Library* selectedLibrary, const Library* defaultLibrary, std::string& text);

/// True only when the library exists and holds a non-empty text for the key.
bool TryGetValue(const Library* library, std::string_view key, std::string& value);

} // namespace LocalizationFallbackPolicy
} // namespace Localization
