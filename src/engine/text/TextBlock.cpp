/*
 * Turns a text into quads in three cached steps: shaping, fitting into lines, and placing. Each
 * getter first calls the one for the step before it, then redoes its own step only if its input
 * differs from the remembered one. A changed content clears `isShaped`, and the next shaping
 * replaces all the results together.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/drawing/GlyphAtlas.h"
#include "engine/text/drawing/GlyphQuads.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontStack.h"

struct TextBlock::Results {
    ShapedText shaped;

    std::optional<TextFit> fit;
    TextLines lines;

    std::optional<TextPlacement> placement;
    int atlasGeneration = 0;
    std::vector<GlyphQuad> quads;
};

namespace {

ModifierRegisters AllRegisters(const TextContent& content)
{
    ModifierRegisters registers = content.modifiers;
    for (const auto& config : content.modifierConfigs) {
        if (config)
            registers.insert(registers.end(), config->registers.begin(), config->registers.end());
    }
    return registers;
}

ShapedText Shape(const TextContent& content)
{
    const FontStack& fonts = content.fonts ? *content.fonts : *FontStack::Default();
    const TextStyle base{
        .bold = HasBold(content.style) || fonts.GetFonts().front()->IsBold(), .italic = HasItalic(content.style)};
    return ShapedText::Shape(StyledText::Parse(content.text, base, AllRegisters(content)), fonts, content.direction);
}

} // namespace

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

const ShapedText& TextBlock::GetShaped()
{
    if (!isShaped) {
        // The old results live until the new shaping is done, so fonts that only they hold can be
        // used again. The new ones have no fit and no placement, which makes the later steps run
        // too.
        results = std::make_unique<Results>(Results{.shaped = Shape(content)});
        isShaped = true;
    }
    return results->shaped;
}

const TextLines& TextBlock::GetLines(const TextFit& fit)
{
    const ShapedText& shaped = GetShaped();
    if (results->fit != fit) {
        results->lines = TextLines::Fit(shaped, fit);
        results->fit = fit;
        // The quads came from the old lines, so an equal placement must not bring them back.
        results->placement.reset();
    }
    return results->lines;
}

const std::vector<GlyphQuad>& TextBlock::GetQuads(const TextFit& fit, const TextPlacement& placement)
{
    const TextLines& lines = GetLines(fit);
    // Read before the quads are built: should the atlas start again meanwhile, the older number is
    // kept and the next call builds anew.
    const int generation = GlyphAtlas::Current().GetGeneration();
    if (results->placement != placement || results->atlasGeneration != generation) {
        const auto glyphs =
            PlaceGlyphs(results->shaped, lines, placement.box, placement.horizontal, placement.vertical);
        results->quads = BuildGlyphQuads(glyphs, placement.pixelsPerUnit, placement.appearance.get());
        results->placement = placement;
        results->atlasGeneration = generation;
    }
    return results->quads;
}

void TextBlock::Invalidate(bool keepFonts)
{
    isShaped = false;
    if (!keepFonts)
        results.reset();
}
