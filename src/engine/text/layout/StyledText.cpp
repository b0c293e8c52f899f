/*
 * Turns tagged text into plain UTF-16 units plus a style index for each unit. The source is
 * converted from UTF-8 once and then scanned from left to right: a tag that is accepted changes
 * the current style, and everything else is appended as text. Styles are added to the list and
 * never removed, so the indices held by units and open tags stay valid after a tag closes.
 */
#include "engine/text/layout/StyledText.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

/// Tags are ASCII; any other character turns into one that no rule or modifier accepts.
std::string FoldedAscii(std::u16string_view text)
{
    std::string folded;
    for (const char16_t unit : text)
        folded += unit < 0x80 ? static_cast<char>(u_tolower(unit)) : '?';
    return folded;
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && u_isUWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && u_isUWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

class MarkupParser {
public:
    MarkupParser(const TextStyle& base, const ModifierRegisters& registers) : registers(registers)
    {
        // The base style takes index 0, which CurrentStyle() falls back on when no tag is open.
        text.styles.push_back(base);
    }

    StyledText Parse(std::u16string_view source)
    {
        for (size_t at = 0; at < source.size(); ++at) {
            // The search stops at either bracket. In "a < b <i>" the first `<` finds the second
            // one and stays text, and the scan still reaches the tag after it.
            const size_t end = source[at] == u'<' ? source.find_first_of(u"<>", at + 1) : source.npos;
            if (end != source.npos && source[end] == u'>' && TakeTag(source.substr(at + 1, end - at - 1)))
                at = end;
            else
                Append(source[at]);
        }
        return std::move(text);
    }

private:
    struct OpenTag {
        std::string name;
        int style;
    };

    int CurrentStyle() const { return openTags.empty() ? 0 : openTags.back().style; }

    // Keeps `units` and `styleOfUnit` equally long. A surrogate pair gets two entries.
    void Append(char16_t unit)
    {
        text.units += unit == u'\t' ? u' ' : unit;
        text.styleOfUnit.push_back(CurrentStyle());
    }

    // Splits at the first `=`: "x= 20 " gives the name "x" and the value "20". Only the value is
    // trimmed, so "x =20" is looked up with the space in its name.
    bool TakeTag(std::u16string_view content)
    {
        if (content.starts_with(u'/'))
            return Close(FoldedAscii(content.substr(1)));
        const size_t equals = content.find(u'=');
        const std::u16string_view value = equals == content.npos ? u"" : content.substr(equals + 1);
        return Open(FoldedAscii(content.substr(0, equals)), FoldedAscii(Trimmed(value)));
    }

    bool Open(const std::string& name, const std::string& value)
    {
        const auto match = std::ranges::find_if(
            registers, [&](const auto& entry) { return entry && entry->IsValid() && entry->rule->TagName() == name; });
        // The modifier works on a copy of the current style, so nested tags add up and a refused
        // value leaves no trace. The first register with the name decides; later ones are not
        // tried.
        TextStyle style = text.styles[CurrentStyle()];
        if (match == registers.end() || !(*match)->modifier->Apply(value, style))
            return false;
        openTags.push_back({name, static_cast<int>(text.styles.size())});
        text.styles.push_back(style);
        return true;
    }

    bool Close(const std::string& name)
    {
        // Only the innermost tag can be closed. In "<a><b>x</a>" the closing tag stays in the text
        // and both tags stay open.
        if (openTags.empty() || openTags.back().name != name)
            return false;
        openTags.pop_back();
        return true;
    }

    const ModifierRegisters& registers;
    std::vector<OpenTag> openTags;
    StyledText text;
};

} // namespace

StyledText StyledText::Parse(std::string_view utf8, const TextStyle& base, const ModifierRegisters& registers)
{
    const auto source = icu::UnicodeString::fromUTF8(utf8);
    return MarkupParser(base, registers).Parse({source.getBuffer(), static_cast<size_t>(source.length())});
}
