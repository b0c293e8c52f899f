/*
 * Swaps the fonts of bold labels when the language changes, in two steps. At once, each bold label
 * gets the language's bold font; a frame later, when the new texts are in place, those without
 * regional characters go back to their own style. Each label's first style is captured before any
 * swap, and every change starts from that copy, so swaps do not build on each other.
 */
#include "localization/fonts/LocalizedBoldFontGroup.h"

#include "base/text/Utf8.h"
#include "engine/text/TextLabel.h"
#include "engine/text/fonts/Font.h"
#include "localization/LocalizationService.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"

#include <algorithm>

namespace {

struct ScriptRange {
    /// None for a range that counts in every language.
    std::optional<LocalizedFontProfileId> profile;
    char32_t start;
    char32_t end;
};

using enum LocalizedFontProfileId;

// Both ends of a range belong to it.
constexpr ScriptRange ScriptRanges[] = {{Thai, 0x0E00, 0x0E7F}, {Ethiopic, 0x1200, 0x139F}, {Ethiopic, 0x2D80, 0x2DDF},
    {Ethiopic, 0xAB00, 0xAB2F}, {Khmer, 0x1780, 0x17FF}, {Khmer, 0x19E0, 0x19FF}, {Myanmar, 0x1000, 0x109F},
    {Myanmar, 0xA9E0, 0xA9FF}, {Myanmar, 0xAA60, 0xAA7F}, {Sinhala, 0x0D80, 0x0DFF}, {{}, 0x1100, 0x11FF},
    {{}, 0x2E80, 0xA4CF}, {{}, 0xAC00, 0xD7AF}, {{}, 0xF900, 0xFAFF}, {{}, 0xFF00, 0xFFEF}};

} // namespace

// A label counts as bold through its style flag or through a font that is the project's bold one.
// It may also have no font.
LocalizedBoldFontGroup::OriginalTextStyle::OriginalTextStyle(TextLabel& label)
    : Label(label), Font(label.GetFont()), FontStyle(label.GetFontStyle()),
      IsBold(HasBold(FontStyle) || (Font && Font->GetName() == ProjectBoldFontName)), IsItalic(HasItalic(FontStyle))
{
}

bool LocalizedBoldFontGroup::OriginalTextStyle::Apply(const std::shared_ptr<::Font>& boldFont) const
{
    const bool swapped = IsBold && boldFont;
    Label->SetFont(swapped ? boldFont : Font);
    // The new font is bold in itself, so the bold flag is dropped and only italic is carried over.
    Label->SetFontStyle(swapped ? FontStyleOf(false, IsItalic) : FontStyle);
    return swapped;
}

bool LocalizedBoldFontGroup::ContainsRegionalScript(std::string_view text, std::string_view localizationId)
{
    const LocalizedFontProfileDefinition* definition = LocalizedFontProfileCatalog::Find(localizationId);
    // No range names DejaVu, so a language without a profile is tested against the common ranges
    // alone. U+0E01 counts for a Thai profile but not here, while U+4E2D lies in 2E80 to A4CF and
    // counts in both cases.
    const LocalizedFontProfileId profile = definition ? definition->Id : DejaVu;
    return std::ranges::any_of(Utf8::Decode(text), [&](char32_t character) {
        return std::ranges::any_of(ScriptRanges, [&](const ScriptRange& range) {
            return range.profile.value_or(profile) == profile && IsInRange(character, range.start, range.end);
        });
    });
}

void LocalizedBoldFontGroup::OnEnable()
{
    Subscribe();
    ApplyCurrentLocalization();
}

void LocalizedBoldFontGroup::OnDisable()
{
    // Stopped first, so that no waiting step swaps the fonts again after the styles are restored.
    optimizeFontsCoroutine.Stop();
    RestoreOriginalStyles();
    ReleaseActiveFont();
    Unsubscribe();
}

void LocalizedBoldFontGroup::Subscribe()
{
    if (isSubscribed)
        return;
    localizationService = LocalizationService::Instance();
    if (localizationService)
        localizationService->OnChangeLocalization.Add(*this, &LocalizedBoldFontGroup::ApplyCurrentLocalization);
    isSubscribed = true;
}

void LocalizedBoldFontGroup::Unsubscribe()
{
    // The service may be gone by now, or may not have been there when the group subscribed.
    if (localizationService)
        localizationService->OnChangeLocalization.Remove(*this, &LocalizedBoldFontGroup::ApplyCurrentLocalization);
    localizationService = nullptr;
    isSubscribed = false;
}

void LocalizedBoldFontGroup::ApplyCurrentLocalization()
{
    ApplyLocalization(
        localizationService ? localizationService->Localization() : LocalizationService::DefaultLocalizationName);
}

void LocalizedBoldFontGroup::ApplyLocalization(const std::string& localizationId)
{
    CaptureTextStyles();
    const std::shared_ptr<Font> boldFont = AcquireFont(localizationId);
    // The capture above has just dropped destroyed labels, so none needs a check here.
    for (const OriginalTextStyle& original : originalStyles)
        original.Apply(boldFont);
    ScheduleOptimization(localizationId);
}

void LocalizedBoldFontGroup::CaptureTextStyles()
{
    std::erase_if(originalStyles, [](const OriginalTextStyle& original) { return !original.Label; });
    for (TextLabel* label : GetObject().GetAllInChildren<TextLabel>(Search::IncludeInactive)) {
        const bool isCaptured =
            std::ranges::any_of(originalStyles, [&](const auto& seen) { return seen.Label.Get() == label; });
        // A label is captured once only. Taking it again after a swap would record the localized
        // font as its original.
        if (!isCaptured && label->GetObject().GetInParents<LocalizedBoldFontGroup>() == this)
            originalStyles.emplace_back(*label);
    }
}

void LocalizedBoldFontGroup::RestoreOriginalStyles()
{
    for (const OriginalTextStyle& original : originalStyles) {
        // No capture runs before this loop, so a label may have been destroyed since.
        if (original.Label)
            original.Apply(nullptr);
    }
}

void LocalizedBoldFontGroup::ScheduleOptimization(const std::string& localizationId)
{
    if (!IsActiveAndEnabled())
        return;
    // Only the latest language may have a step waiting; an earlier one would test the texts for
    // the wrong script.
    optimizeFontsCoroutine.Stop();
    optimizeFontsCoroutine = StartRoutine(OptimizeNextFrame(localizationId));
}

/// Waits for the labels to be given their new texts.
Routine LocalizedBoldFontGroup::OptimizeNextFrame(std::string localizationId)
{
    co_await NextFrame{};
    optimizeFontsCoroutine = {};
    // Much can change within the frame, so the step is dropped if the group was disabled or the
    // language has moved on.
    if (IsActiveAndEnabled() && (!localizationService || localizationService->Localization() == localizationId))
        OptimizeCurrentTextFonts(localizationId);
}

void LocalizedBoldFontGroup::OptimizeCurrentTextFonts(const std::string& localizationId)
{
    CaptureTextStyles();
    // Usually returns the font this group already holds, without counting it again.
    const std::shared_ptr<Font> boldFont = AcquireFont(localizationId);
    bool isUsed = false;
    // Apply() must run for every label, and |= does not skip it once isUsed is true, as || would.
    for (const OriginalTextStyle& original : originalStyles)
        isUsed |=
            original.Apply(ContainsRegionalScript(original.Label->GetText(), localizationId) ? boldFont : nullptr);
    // With no label using it, the font is given back now and not held until the next language
    // change.
    if (!isUsed)
        ReleaseActiveFont();
}
