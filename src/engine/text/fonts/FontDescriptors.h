#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FontDescriptor {
    std::string file;
    int face = 0;
    float lineHeight = 0;
    /// The path of its heavier partner; empty for a font that is bold itself.
    std::string bold;
};

struct FontStackDescriptor {
    std::string main;
    std::vector<std::string> fonts;
};

/// Reads the small files behind font resource paths. One that is absent or malformed gives nothing.
namespace FontDescriptors {

std::optional<FontDescriptor> ReadFont(std::string_view path);
std::optional<FontStackDescriptor> ReadStack(std::string_view path);

/// Font paths by ISO 15924 script code.
std::map<std::string, std::string> ReadScriptFonts();

} // namespace FontDescriptors
