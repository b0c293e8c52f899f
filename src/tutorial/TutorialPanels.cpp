/*
 * Shows the mentor's panel at the bottom, with typed text and an optional button, and the hint at
 * the top, with an optional progress bar. ShowBottomPanel() gives the whole text to an undrawn
 * twin, which sets the panel's height, while TypeText() reveals the drawn one bit by bit. Texts
 * pass through LocalizedTextView::Present() with this component as owner, and OnDestroy() releases
 * them again. Alignment is a separate step, which SetStep() runs before each step's function.
 */
#include "tutorial/Tutorial.h"

#include "base/Numbers.h"
#include "base/text/Utf8.h"
#include "engine/render/Outline.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/formatting/LocalizedTextFormatter.h"
#include "localization/presentation/LocalizedTextView.h"
#include "simulation/sound/AudioManager.h"

namespace {

constexpr float TypingSeconds = 1.6f;
constexpr Color HighlightColor{1, 0.92156863f, 0.015686275f, 1};

const std::string& CurrentLanguage()
{
    return LocalizationService::Instance()->Localization();
}

void PopIn(Transform& transform, float delay, float seconds, Ease ease)
{
    // A pop that is still running would go on writing the same scale.
    Tweens::Kill(transform);
    Tweens::ScaleBetween(transform, 0, 1, seconds).SetEase(ease).SetDelay(delay);
}

} // namespace

void Tutorial::ShowBottomPanel(
    float delay, const std::string& messageID, const std::optional<std::string>& buttonTextID, Action buttonAction)
{
    _panelBottom->SetActive(true);
    // Without a delay the panel is simply there, with no pop.
    if (delay > 0)
        PopIn(_panelBottom->GetTransform(), delay, 0.5f, Ease::OutExpo);
    // Typing left over from the previous message would write its old text over the new one.
    typing.Kill();
    LocalizedTextView::Present(_panelBottomWhole, this, "_panelBottomWhole", messageID);
    PresentDescription(messageID);

    _tutorialButton->GetObject().SetActive(buttonTextID.has_value());
    // The times overlap on purpose of the offsets: with a delay of 0.5, typing runs from 0.7 to
    // 2.3 seconds, and the button pops in from 1.9 to 2.9, so it starts before the text is
    // complete.
    if (buttonTextID)
        ShowPanelButton(delay + 1.4f, *buttonTextID, std::move(buttonAction));
    TypeText(delay + 0.2f, messageID);
    Canvas::ForceUpdate();
}

void Tutorial::ShowPanelButton(float delay, const std::string& text, Action action)
{
    PopIn(_tutorialButton->GetTransform(), delay, 1, Ease::OutBounce);
    LocalizedTextView::Present(_tutorialButtonText, this, "_tutorialButtonText", text);
    // Drops the action of an earlier message; otherwise one tap would run both.
    _tutorialButton->onClick.Clear();
    _tutorialButton->onClick.Add(*this, [action = std::move(action)] {
        // A button may come without an action; a tap then just plays the sound.
        if (action)
            action();
        AudioManager::PlaySound("click");
    });
}

void Tutorial::TypeText(float delay, const std::string& text)
{
    // Cutting at the ends of text elements never splits a character of several bytes. With the 0
    // in front, ends.at(n) is the byte length of the first n elements: "né!" gives 1, 3, 4, which
    // becomes 0, 1, 3, 4, so 2 typed elements show 3 bytes, "né".
    std::vector<std::size_t> ends = Utf8::TextElementEnds(text);
    // Counted before the 0 is inserted, so the count is also the last valid index.
    const auto count = static_cast<float>(ends.size());
    ends.insert(ends.begin(), 0);
    const auto show = [this, text, ends](float typed) { PresentDescription(text.substr(0, ends.at(ToInt(typed)))); };
    const auto nothingTyped = [] { return 0.0f; };
    show(0);
    // The closing call shows the full text at the end, whatever value the last update had.
    typing = Tweens::Value(*this, nothingTyped, show, count, TypingSeconds)
                 .SetEase(Ease::Linear)
                 .SetDelay(delay)
                 .OnComplete([show, count] { show(count); });
}

void Tutorial::PresentDescription(std::string_view text)
{
    LocalizedTextView::Present(_panelBottomDescription, this, "_panelBottomDescription", text);
}

void Tutorial::ShowTopPanel(const std::optional<std::string>& messageID)
{
    _panelTop->SetActive(messageID.has_value());
    if (!messageID)
        return;
    LocalizedTextView::Present(_panelTopDescription, this, "_panelTopDescription", *messageID);
    _topPanelProgress->SetActive(false);
}

void Tutorial::ShowTopPanel(const std::string& messageID, float progress)
{
    // This overload hides the progress bar, so the bar has to be switched on after it.
    ShowTopPanel(messageID);
    _topPanelProgress->SetActive(true);
    // Progress past the goal still fills the bar just once: 1.3 becomes 1.
    _topPanelProgressFill->fillAmount = Clamp01(progress);
}

void Tutorial::AlignPanelTexts()
{
    // Works from the alignments recorded in Init(), not from the current ones, so that a change
    // from a right-to-left language back to another restores the design.
    const bool mirrored = LocalizedTextDirectionResolver::IsRightToLeft(CurrentLanguage());
    const auto align = [mirrored](TextGraphic& text, HorizontalAlignment designed) {
        text.SetHorizontalAlignment(mirrored ? HorizontalAlignment::Right : designed);
    };
    align(*_panelBottomDescription, panelBottomDescriptionAlignment);
    align(*_panelBottomWhole, panelBottomDescriptionAlignment);
    align(*_panelTopDescription, panelTopDescriptionAlignment);
}

std::string Tutorial::FormatTutorialValue(std::string_view localizationKey, LocalizedTextValue value)
{
    // The value goes in as a left-to-right segment, so its digits and signs keep their order
    // inside a right-to-left sentence.
    return LocalizedTextFormatter::Format(
        LocalizedTextDirectionResolver::Resolve(CurrentLanguage(), LocalizedTextDirectionPolicy::Locale),
        Translate(localizationKey), {LocalizedTextSegment::LeftToRight(std::move(value))});
}

void Tutorial::AnimateBuilding(GameObject* building)
{
    if (!building)
        return;
    // A building that is still highlighted keeps its outline, and the highlight starts anew on it.
    Outline* found = building->Get<Outline>();
    Outline& outline = found ? *found : building->Add<Outline>();
    outline.color = HighlightColor;
    const auto widest = [] { return 6.0f; };
    const auto setWidth = [&outline](float width) { outline.width = width; };
    // The former tween must go before the new one starts, because its completion would destroy the
    // outline that both share.
    Tweens::Kill(outline);
    // Each loop takes the width from 6 to 0 in one second, so the outline removes itself after
    // about 15 seconds.
    Tweens::Value(outline, widest, setWidth, 0, 1).SetLoops(15).OnComplete([&outline] { outline.DestroyComponent(); });
}
