#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FontStack;

/// Finds what would break a screen in the texts of one language.
class TextChecker {
public:
    /// Throws std::runtime_error when the language's font stack cannot be loaded.
    explicit TextChecker(std::string_view localizationId);

    /// What is wrong with `text` as a translation of `english`; nothing when it is sound.
    std::vector<std::string> Check(std::string_view text, std::string_view english) const;

private:
    std::string CheckGlyphs(std::string_view text) const;

    std::shared_ptr<const FontStack> fontStack;
};
