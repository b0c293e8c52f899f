#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextOptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Font;
class TextLabel;

namespace Localization {
class LocalizationService;
}

struct LocalizedBoldFontRuntimeDiagnostics {
    int ResidentFontCount = 0;
    int PendingReleaseFontCount = 0;
    int TotalReferenceCount = 0;
};

/// Gives the bold plain labels below it the bold font of the current language's script, where there is one.
/// A frame later, labels without a character of that script get their own font back. Labels below a nested group
/// belong to that group alone. All groups share the loaded fonts, which go one frame after their last group.
class LocalizedBoldFontGroup : public Component {
public:
    static constexpr std::string_view ProjectBoldFontName = "DejaVuSansCondensed-Bold";

    /// The id's bold font, uncounted; null when it has none. A missing file is logged once for each id.
    static std::shared_ptr<Font> LoadFont(std::string_view localizationId);

    /// Unloads the fonts whose frame has passed.
    static void Tick();
    /// Unloads, without waiting a frame, the fonts that no group holds.
    static void ReleaseUnusedFonts();
    static void ReleaseAllLoadedFonts();
    static LocalizedBoldFontRuntimeDiagnostics Diagnostics();

    /// Whether the text has a character of the id's script, or any Chinese, Japanese or Korean one.
    static bool ContainsRegionalScript(std::string_view text, std::string_view localizationId);
    static constexpr bool IsInRange(char32_t value, char32_t start, char32_t end)
    {
        return start <= value && value <= end;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseActiveFont(); }

private:
    /// A label's style as the group first saw it.
    struct OriginalTextStyle {
        explicit OriginalTextStyle(TextLabel& label);

        /// Gives the label `boldFont` if it is set and the label was bold, and else its own style. True for the first.
        bool Apply(const std::shared_ptr<::Font>& boldFont) const;

        Ref<TextLabel> Label;
        std::shared_ptr<::Font> Font;
        ::FontStyle FontStyle;
        bool IsBold;
        bool IsItalic;
    };

    void Subscribe();
    void Unsubscribe();
    void ApplyCurrentLocalization();
    void ApplyLocalization(const std::string& localizationId);
    void CaptureTextStyles();
    void RestoreOriginalStyles();
    void ScheduleOptimization(const std::string& localizationId);
    Routine OptimizeNextFrame(std::string localizationId);
    void OptimizeCurrentTextFonts(const std::string& localizationId);
    std::shared_ptr<Font> AcquireFont(std::string_view localizationId);
    void ReleaseActiveFont();

    std::vector<OriginalTextStyle> originalStyles;
    Ref<Localization::LocalizationService> localizationService;
    RoutineHandle optimizeFontsCoroutine;
    std::string_view activeFontPath;
    bool isSubscribed = false;
};
