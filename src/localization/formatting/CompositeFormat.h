#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A placeholder: "{index,alignment:valueFormat}".
struct FormatItem {
    int index = 0;
    /// The least width in UTF-16 units: padded on the left when positive, on the right when negative.
    int alignment = 0;
    std::string_view valueFormat;

    /// The text padded to that width.
    std::string Align(std::string text) const;
};

/// Reads a text with placeholders from left to right. The text must outlive it.
class CompositeFormat {
public:
    explicit CompositeFormat(std::string_view format) : format(format) {}

    /// Appends the plain text up to the next placeholder, with doubled braces undone, and gives that placeholder;
    /// nothing at the end. Throws FormatException with the fault's position in UTF-16 units.
    std::optional<FormatItem> ReadNext(std::string& plainText);

private:
    FormatItem ReadItem();
    int ReadAlignment(std::size_t itemStart);
    int ReadNumber(int limit, std::size_t itemStart);
    std::string_view ReadValueFormat();
    bool Skip(std::string_view expected);
    void SkipSpaces();
    [[noreturn]] void Fail(std::size_t at) const;

    std::string_view format;
    std::size_t position = 0;
};
