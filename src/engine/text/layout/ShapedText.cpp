/*
 * Turns styled text into clusters and glyphs: the text is split into runs, HarfBuzz shapes those
 * that have a font, and the results are appended in logical order, in ems. While a run is added,
 * the last cluster is the open one, begun by StartCluster and extended by AddGlyph. Places where a
 * line may start are marked last, in one walk over clusters that must be sorted by position.
 */
#include "engine/text/layout/ShapedText.h"

#include "engine/text/fonts/Font.h"
#include "engine/text/layout/TextBoundaries.h"

#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <span>

namespace {

std::int64_t shapingCount = 0;

bool IsLineBreak(char16_t unit)
{
    return (unit >= u'\n' && unit <= u'\r') || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

/// The buffer is valid until the next call.
hb_buffer_t* ShapeRun(const std::u16string& text, const TextRun& run)
{
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> shared(
        hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = shared.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(static_cast<UScriptCode>(run.script)), -1));
    // Passing the whole text lets HarfBuzz see the letters around the run, which matters for
    // joined scripts, and makes cluster values positions in the whole text rather than in the run.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()),
        run.begin, run.end - run.begin);
    // At these sizes a joined "ti" or "fi" reads as a smudge.
    constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // A count of 0 leaves the feature as it is for other scripts.
    hb_shape(run.font->GetShaper(), buffer, &NoLigatures, run.script == USCRIPT_LATIN ? 1 : 0);
    return buffer;
}

void StartCluster(ShapedText& shaped, const std::u16string& text, int run, int position)
{
    // `firstGlyph` is where the next glyph will go, so a cluster's glyphs lie side by side.
    shaped.clusters.push_back({.textPosition = position,
        .run = run,
        .firstGlyph = static_cast<int>(shaped.glyphs.size()),
        .isBlank = !shaped.runs[run].font || u_isWhitespace(text[position]),
        .endsLine = IsLineBreak(text[position])});
}

void AddGlyph(ShapedText& shaped, unsigned id, const hb_glyph_position_t& position)
{
    TextCluster& cluster = shaped.clusters.back();
    const Vec2 offset = Vec2(position.x_offset, position.y_offset) / float{Font::ShapingUnitsPerEm};
    // The advance so far is used before it grows: of two glyphs that advance 2048 units each, the
    // second gets an offset of 0.5 and the cluster ends with an advance of 1.
    shaped.glyphs.push_back({id, offset + Vec2(cluster.advance, 0)});
    cluster.advance += static_cast<float>(position.x_advance) / Font::ShapingUnitsPerEm;
    ++cluster.glyphCount;
}

void AddRun(ShapedText& shaped, const std::u16string& text, int runIndex)
{
    const TextRun& run = shaped.runs[runIndex];
    // Such a run becomes one blank cluster without glyphs or width, whatever its length.
    if (!run.font)
        return StartCluster(shaped, text, runIndex, run.begin);
    hb_buffer_t* buffer = ShapeRun(text, run);
    // HarfBuzz returns right-to-left runs from left to right. Clusters 5, 5, 3, 2 become 2, 3, 5,
    // 5, while the glyphs inside a cluster keep their order.
    if (run.level % 2)
        hb_buffer_reverse_clusters(buffer);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster)
            StartCluster(shaped, text, runIndex, static_cast<int>(glyphs[i].cluster));
        AddGlyph(shaped, glyphs[i].codepoint, positions[i]);
    }
}

void MarkLineStarts(std::span<TextCluster> clusters, const std::u16string& text)
{
    const std::vector<int> boundaries = TextBoundaries::Lines(text);
    auto next = boundaries.begin();
    for (TextCluster& cluster : clusters)
        for (; next != boundaries.end() && *next <= cluster.textPosition; ++next)
            cluster.mayStartLine = true;
}

} // namespace

ShapedText ShapedText::Shape(const StyledText& text, const FontStack& fonts, TextDirection direction)
{
    ++shapingCount;
    ShapedText shaped{.styles = text.styles, .runs = SplitIntoRuns(text, fonts, direction)};
    shaped.clusters.reserve(text.units.size());
    shaped.glyphs.reserve(text.units.size());
    for (int run = 0; run < std::ssize(shaped.runs); ++run)
        AddRun(shaped, text.units, run);
    MarkLineStarts(shaped.clusters, text.units);
    return shaped;
}

std::int64_t ShapedText::ShapingCount()
{
    return shapingCount;
}

int ShapedText::MissingGlyphs() const
{
    // Runs without a font have no glyphs and are not counted.
    return static_cast<int>(std::ranges::count(glyphs, 0u, &ShapedGlyph::id));
}
