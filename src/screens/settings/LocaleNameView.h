#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/TextOptions.h"
#include "localization/languages/LocaleMenuCatalog.h"

class Image;
class RichText;

namespace LocalePickerTextAlignment {

/// Right for a right-to-left language, and otherwise the given alignment.
HorizontalAlignment GetPhysicalLeftAlignment(std::string_view localizationId, HorizontalAlignment leftToRightAlignment);

} // namespace LocalePickerTextAlignment

/// A language's flag with its native and its English name: what the rows of the language list and its caption share.
/// It holds the fonts of those names only while it is shown.
class LocaleNameView : public Component {
public:
    Ref<Image> flagImage;
    Ref<RichText> nativeLabel;
    Ref<RichText> englishLabel;

    const Ref<RichText>& NativeLabel() const { return nativeLabel; }
    const Ref<RichText>& EnglishLabel() const { return englishLabel; }

protected:
    void OnDisable() override { ReleaseLabels(); }
    void OnDestroy() override { ReleaseLabels(); }

    bool HasReferences() const { return flagImage && nativeLabel && englishLabel; }
    /// Notes the labels' alignments as designed.
    void CaptureAlignments();
    /// An empty `flag` shows none.
    void PresentLocale(const LocaleMenuEntry& locale, const Sprite& flag);
    static void PresentEnglish(const Ref<RichText>& label, std::string_view text);
    void ReleaseLabels();

private:
    HorizontalAlignment nativeAlignment = HorizontalAlignment::Left;
    HorizontalAlignment englishAlignment = HorizontalAlignment::Left;
};
