/*
 * Cuts a styled text into runs that can each be shaped with a single font. RunSplitter gets the
 * embedding levels for the whole text, then walks over its graphemes. Each grapheme starts as a
 * run of its own, gets a font and a script if it has anything to draw, and is merged into the run
 * before it where CanJoin() allows. The last run is thus both the one that grows and the context
 * for the next font choice.
 */
#include "engine/text/layout/TextRuns.h"

#include "engine/text/fonts/FallbackFonts.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontStack.h"
#include "engine/text/layout/TextBoundaries.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace {

UBiDiLevel ParagraphLevel(TextDirection direction)
{
    // ICU then takes the level from the first strongly directional character, and left to right if
    // there is none.
    if (direction == TextDirection::Auto)
        return UBIDI_DEFAULT_LTR;
    return direction == TextDirection::RightToLeft ? 1 : 0;
}

std::vector<std::uint8_t> EmbeddingLevels(const std::u16string& text, TextDirection direction)
{
    // The object is reused, and the levels that it returns belong to it until the next paragraph
    // is set, so they are copied out. On failure the whole text is treated as left to right.
    static const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(
        bidi.getAlias(), text.data(), static_cast<int>(text.size()), ParagraphLevel(direction), nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    return U_SUCCESS(status) ? std::vector(levels, levels + text.size()) : std::vector<std::uint8_t>(text.size());
}

bool IsDrawn(UChar32 character)
{
    // Covers tabs, newlines and the Unicode line and paragraph separators. Ordinary spaces are not
    // in the mask and do get a font.
    constexpr std::uint32_t Controls = U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    return !(U_GET_GC_MASK(character) & Controls) &&
        !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::u32string DrawnCharacters(std::u16string_view grapheme)
{
    std::u32string characters;
    for (size_t at = 0; at < grapheme.size();) {
        UChar32 character = 0;
        U16_NEXT(grapheme, at, grapheme.size(), character);
        if (IsDrawn(character))
            characters += static_cast<char32_t>(character);
    }
    return characters;
}

// Folds inherited, unknown and invalid scripts into USCRIPT_COMMON, which is 0, so that such
// characters can join a neighbour of any script.
int ScriptOf(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
    return script <= USCRIPT_INHERITED || script == USCRIPT_UNKNOWN ? USCRIPT_COMMON : script;
}

// A run without a font joins nothing, so undrawn graphemes stay apart and also separate the runs
// around them. Fonts are compared by identity.
bool CanJoin(const TextRun& run, const TextRun& next)
{
    const bool scriptsAgree =
        run.script == next.script || run.script == USCRIPT_COMMON || next.script == USCRIPT_COMMON;
    return run.font && run.font == next.font && run.style == next.style && run.level == next.level && scriptsAgree;
}

class RunSplitter {
public:
    RunSplitter(const StyledText& text, const FontStack& fonts) : text(text), fonts(fonts) {}

    std::vector<TextRun> Split(TextDirection direction)
    {
        const std::vector<std::uint8_t> levels = EmbeddingLevels(text.units, direction);
        int begin = 0;
        for (const int end : TextBoundaries::Graphemes(text.units)) {
            // Style and level come from the first unit, so a tag between a letter and its mark
            // takes effect only from the next grapheme on.
            Add({.begin = begin, .end = end, .style = text.styleOfUnit[begin], .level = levels[begin]});
            begin = end;
        }
        return std::move(runs);
    }

private:
    void Add(TextRun grapheme)
    {
        const auto units = std::u16string_view(text.units).substr(grapheme.begin, grapheme.end - grapheme.begin);
        if (const std::u32string characters = DrawnCharacters(units); !characters.empty()) {
            grapheme.font = ChooseFont(characters, grapheme.style);
            grapheme.script = ScriptOf(characters.front());
        }
        if (runs.empty() || !CanJoin(runs.back(), grapheme))
            return runs.push_back(std::move(grapheme));
        runs.back().end = grapheme.end;
        // CanJoin() made sure that the scripts are equal or that one is common. As common is 0,
        // the larger value is the specific script: 0 and 25 give 25.
        runs.back().script = std::max(runs.back().script, grapheme.script);
    }

    std::shared_ptr<Font> ChooseFont(std::u32string_view characters, int style)
    {
        // A space is as wide as the script before it needs.
        const TextRun* last = runs.empty() ? nullptr : &runs.back();
        if (characters == U" " && last && last->font && last->style == style && last->font->Covers(characters))
            return last->font;
        // Tries the whole grapheme first, then its first character alone, so that a letter still
        // gets a fitting font when no font has all its marks. The last resort is the first font of
        // the stack, covered or not, so the stack must not be empty.
        std::shared_ptr<Font> font = FindFont(characters);
        if (!font)
            font = FindFont(characters.substr(0, 1));
        if (!font)
            font = fonts.GetFonts().front();
        // Bold is used only if it covers the whole grapheme; otherwise the regular font stays.
        const std::shared_ptr<Font> bold = text.styles[style].bold ? font->GetBold() : nullptr;
        return bold && bold->Covers(characters) ? bold : font;
    }

    std::shared_ptr<Font> FindFont(std::u32string_view characters) const
    {
        // The fonts of the stack come before the shared fallback fonts.
        std::shared_ptr<Font> font = fonts.Find(characters);
        return font ? font : FallbackFonts::Find(characters);
    }

    const StyledText& text;
    const FontStack& fonts;
    std::vector<TextRun> runs;
};

} // namespace

std::vector<TextRun> SplitIntoRuns(const StyledText& text, const FontStack& fonts, TextDirection direction)
{
    return RunSplitter(text, fonts).Split(direction);
}
