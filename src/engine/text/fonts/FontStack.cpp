/*
 * Loads stacks of fonts by path and finds in them the first font that covers given characters. The
 * default stack is kept in the app's state, which also holds its fonts, while other stacks last
 * only as long as their users hold them. Around builds a new stack at each call.
 */
#include "engine/text/fonts/FontStack.h"

#include "engine/resources/Resources.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontDescriptors.h"
#include "engine/text/fonts/SharedByPath.h"

#include <algorithm>

namespace {

constexpr std::string_view DefaultPath = "LocalizationFonts/RichText/Stacks/DejaVu";

AppState<std::shared_ptr<const FontStack>> defaultStack;

std::shared_ptr<const FontStack> LoadFonts(const FontStackDescriptor& descriptor)
{
    std::vector<std::shared_ptr<Font>> fonts;
    for (const std::string& path : descriptor.fonts) {
        if (std::shared_ptr<Font> font = Font::Load(path))
            fonts.push_back(std::move(font));
    }
    // Without one usable font in the list there is no stack, and the main font is not even tried.
    return fonts.empty() ? nullptr : std::make_shared<FontStack>(Font::Load(descriptor.main), std::move(fonts));
}

} // namespace

FontStack::FontStack(std::shared_ptr<Font> main, std::vector<std::shared_ptr<Font>> fonts)
    : main(std::move(main)), fonts(std::move(fonts))
{
}

std::shared_ptr<const FontStack> FontStack::Load(std::string_view path)
{
    return SharedByPath<const FontStack>(path, [&] {
        const auto descriptor = FontDescriptors::ReadStack(path);
        return descriptor ? LoadFonts(*descriptor) : nullptr;
    });
}

const std::shared_ptr<const FontStack>& FontStack::Default()
{
    // A failed load leaves this null, so the next call tries again.
    if (!*defaultStack)
        *defaultStack = Load(DefaultPath);
    if (!*defaultStack)
        throw MissingAssetException(Resources::Locate(DefaultPath));
    return *defaultStack;
}

std::shared_ptr<const FontStack> FontStack::Around(const std::shared_ptr<Font>& font)
{
    // This is a copy, so the default stack keeps its own order. `font` must not be null, because
    // Find calls into the entries.
    std::vector<std::shared_ptr<Font>> fonts = Default()->GetFonts();
    fonts.insert(fonts.begin(), font);
    return std::make_shared<FontStack>(font, std::move(fonts));
}

std::shared_ptr<Font> FontStack::Find(std::u32string_view characters) const
{
    // One font has to cover all the characters, so a letter and its accent are not split between
    // two fonts.
    const auto found = std::ranges::find_if(fonts, [&](const auto& font) { return font->Covers(characters); });
    return found == fonts.end() ? nullptr : *found;
}
