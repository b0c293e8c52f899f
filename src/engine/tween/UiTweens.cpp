/*
 * Builds interface tweens from pairs of getters and setters that go to the general float and
 * vector tweens, while typing text gives the timeline a pose function of its own. The closures
 * refer to the target instead of copying it, which relies on a tween dying with its target.
 */
#include "engine/tween/UiTweens.h"

#include "base/Random.h"
#include "base/text/Utf8.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>

namespace {

// `field` must live inside `target`, because both closures keep a reference to it for as long as
// the tween runs.
Tween Field(const Trackable& target, float& field, float end, float duration)
{
    return Tweens::Value(
        target, [&field] { return field; }, [&field](float value) { field = value; }, end, duration);
}

/// The byte position after that share of the text's characters.
std::size_t PositionAt(const std::string& text, float share)
{
    const std::vector<std::size_t> ends = Utf8::TextElementEnds(text);
    // Clamping keeps a share outside 0 to 1 within the text. Five characters at 0.5 make 2.5,
    // which rounds to 3, so the result is the end of the third.
    const auto count = ToInt<std::size_t>(std::round(Clamp01(share) * static_cast<float>(ends.size())));
    return count > 0 ? ends[count - 1] : 0;
}

/// Signs and separators stay, so that an amount keeps its shape while its digits roll.
std::string RollDigits(std::string text)
{
    // Going byte by byte cannot damage UTF-8, where no byte of a multi-byte character equals an
    // ASCII digit.
    for (char& c : text) {
        if (c >= '0' && c <= '9')
            c = static_cast<char>('0' + Random::Effects().Range(0, 10));
    }
    return text;
}

} // namespace

Tween Tweens::AnchoredMove(RectTransform& target, Vec2 end, float duration)
{
    const auto get = [&target] { return Vec3(target.GetAnchoredPosition(), 0); };
    const auto set = [&target](Vec3 value) { target.SetAnchoredPosition(value); };
    return Vector(target, get, set, Vec3(end, 0), duration);
}

Tween Tweens::AnchoredMoveX(RectTransform& target, float end, float duration)
{
    const auto get = [&target] { return target.GetAnchoredPosition().x; };
    // Reads y afresh at each step, so something else may move the target vertically meanwhile.
    const auto set = [&target](float x) { target.SetAnchoredPosition({x, target.GetAnchoredPosition().y}); };
    return Value(target, get, set, end, duration);
}

Tween Tweens::Fade(Graphic& target, float alpha, float duration)
{
    return Field(target, target.color.a, alpha, duration);
}

Tween Tweens::Fade(CanvasGroup& target, float alpha, float duration)
{
    return Field(target, target.alpha, alpha, duration);
}

Tween Tweens::Fill(Image& target, float amount, float duration)
{
    return Field(target, target.fillAmount, amount, duration);
}

Tween Tweens::Fill(SlicedFilledImage& target, float amount, float duration)
{
    return Field(target, target.fillAmount, amount, duration);
}

Tween Tweens::Type(TextGraphic& target, const std::string& text, float duration, Scramble scramble)
{
    return Tween(Timeline::Play(target, duration, [&target, text, scramble](TweenOptions) -> TweenPose {
        // The old text is kept here once, since each step overwrites what GetText() returns.
        return [&target, text, scramble, old = target.GetText()](float progress) {
            const std::size_t typed = PositionAt(text, progress);
            const bool rolls = scramble == Scramble::Numerals;
            // Each text is cut by its own character count: halfway, "ABCD" over "xy" shows "ABy".
            target.SetText(text.substr(0, typed) +
                (rolls ? RollDigits(text.substr(typed)) : old.substr(PositionAt(old, progress))));
        };
    }));
}
