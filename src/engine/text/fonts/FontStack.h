#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Font;

/// The fonts that a text may use, in the order in which they are asked for each character.
class FontStack {
public:
    /// `main` is the font of the script that the stack is for; it need not be asked first.
    FontStack(std::shared_ptr<Font> main, std::vector<std::shared_ptr<Font>> fonts);

    /// The stack at a resource path, or null. Fonts that fail to load are left out. While a stack is held, its path
    /// gives the very same object.
    static std::shared_ptr<const FontStack> Load(std::string_view path);

    /// What a text is drawn with until it is given something else. Throws MissingAssetException.
    static const std::shared_ptr<const FontStack>& Default();

    /// `font`, backed by the default stack.
    static std::shared_ptr<const FontStack> Around(const std::shared_ptr<Font>& font);

    /// Null when it failed to load.
    const std::shared_ptr<Font>& GetMainFont() const { return main; }
    /// Never empty.
    const std::vector<std::shared_ptr<Font>>& GetFonts() const { return fonts; }

    /// The first font that has all the characters, or null.
    std::shared_ptr<Font> Find(std::u32string_view characters) const;

private:
    std::shared_ptr<Font> main;
    std::vector<std::shared_ptr<Font>> fonts;
};
