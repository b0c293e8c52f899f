/*
 * Polls whether a rewarded placement is ready and switches a button between normal use and a
 * shaded overlay with a turning ring of dots. Until Configure() has run, enabling and updating do
 * nothing. A refresh sets the next due time, builds the overlay if there is none, and applies the
 * result to button, overlay and spinner together. The overlay is a button too: its taps run the
 * configured action, or go on to the real button if the ad has become ready since the last poll.
 */
#include "services/ads/RewardedAdButtonState.h"

#include "base/time/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/layout/LayoutElement.h"
#include "services/ads/AdsManager.h"

#include <cmath>

namespace {

constexpr float OverlayAlpha = 0.58f;
constexpr float SpinnerSize = 54;
constexpr float SpinnerPeriod = 0.9f;
constexpr float DotSize = 9;
constexpr float DotRadius = 20;
constexpr int DotCount = 8;

Corners GetShape(const Button& button)
{
    // The button's target graphic comes first, then a RoundedBox on its own object; with neither,
    // the corners are the default ones.
    const auto* box = dynamic_cast<const RoundedBox*>(button.targetGraphic.Get());
    if (!box)
        box = button.GetObject().Get<RoundedBox>();
    return box ? box->corners : Corners();
}

void AddDot(GameObject& spinner, int index)
{
    GameObject& object = spinner.AddChild("Dot");
    // Equal steps round a circle: with 8 dots the step is 45 degrees, so index 2 is at 90 degrees,
    // an offset of about (0, 20).
    const float angle = glm::radians(360.0f * index / DotCount);
    RectTransform::Of(object)->Pin(Vec2(0.5f), DotRadius * Vec2(std::cos(angle), std::sin(angle)), Vec2(DotSize));
    RoundedBox& dot = object.Add<RoundedBox>();
    dot.corners = Corners::Round();
    // Opacity rises along the ring, from about 0.34 at index 0 to 1 at index 7, which makes the
    // dots look like a fading tail.
    dot.color = White.WithAlpha(0.25f + 0.75f * (index + 1) / DotCount);
    // Leaves the taps to the overlay's button beneath the dots.
    dot.raycastTarget = false;
}

} // namespace

void RewardedAdButtonState::Configure(Ref<Button> target, std::string targetPlacement, Callback<> unavailableAction)
{
    button = std::move(target);
    placement = std::move(targetPlacement);
    unavailableClickAction = std::move(unavailableAction);
    configured = true;
    RefreshNow();
}

void RewardedAdButtonState::RefreshNow()
{
    // Set before the early return, so that a missing button is looked for again after the interval
    // and not on every update.
    nextRefreshTime = Clock::RealTime() + RefreshInterval;
    if (!button)
        button = GetObject().Get<Button>();
    if (!button)
        return;
    if (!overlay)
        BuildOverlay();

    const bool ready = IsAdReady();
    // Set before the button is disabled, so that it already keeps its look when that happens.
    button->SetKeepsLook(!ready);
    button->SetInteractable(ready);
    SetLoadingVisible(!ready);
}

void RewardedAdButtonState::OnEnable()
{
    if (configured)
        RefreshNow();
}

void RewardedAdButtonState::Update()
{
    if (configured && Clock::RealTime() >= nextRefreshTime)
        RefreshNow();
}

void RewardedAdButtonState::OnDisable()
{
    // RefreshNow(), called from OnEnable(), puts both the spinner and the look back as the ad's
    // state requires.
    spinnerTween.Pause();
    if (button)
        button->SetKeepsLook(false);
}

void RewardedAdButtonState::OnDestroy()
{
    spinnerTween.Kill();
}

bool RewardedAdButtonState::IsAdReady() const
{
    return AdsManager::instance && AdsManager::instance->IsRewardedReady(placement);
}

void RewardedAdButtonState::SetLoadingVisible(bool visible)
{
    overlay->SetActive(visible);
    // RefreshNow() can also run on an inactive object, for example from Configure(). The spinner
    // then stays paused until OnEnable() refreshes again.
    if (!visible || !IsActiveAndEnabled())
        spinnerTween.Pause();
    else if (!spinnerTween.IsPlaying())
        spinnerTween.Restart();
}

void RewardedAdButtonState::LoadingOverlayClick()
{
    if (!IsAdReady())
        return unavailableClickAction();
    // The ad became ready after the last poll, at most about a refresh interval ago. Refreshing
    // hides the overlay and enables the button, so the player's tap is not lost.
    RefreshNow();
    if (button->IsInteractable())
        button->onClick.Raise();
}

void RewardedAdButtonState::BuildOverlay()
{
    overlay = button->GetObject().AddChild(OverlayName);
    // Keeps a layout group on the button from placing the overlay as one of its items.
    overlay->Add<LayoutElement>().ignoreLayout = true;
    RectTransform::Of(*overlay)->Stretch();

    RoundedBox& shade = overlay->Add<RoundedBox>();
    shade.color = {0, 0, 0, OverlayAlpha};
    // Takes the button's own corners, so that the shade does not stick out past them.
    shade.corners = GetShape(*button);

    overlayButton = overlay->Add<Button>();
    overlayButton->targetGraphic = shade;
    overlayButton->onClick.Add(*this, &RewardedAdButtonState::LoadingOverlayClick);
    BuildSpinner();
}

void RewardedAdButtonState::BuildSpinner()
{
    spinnerRoot = overlay->AddChild("Spinner");
    RectTransform::Of(*spinnerRoot)->Pin(Vec2(0.5f), {}, Vec2(SpinnerSize));
    for (int index = 0; index < DotCount; ++index)
        AddDot(*spinnerRoot, index);
    // One full turn per period, repeated at constant speed so that no seam shows between turns. It
    // is created paused; SetLoadingVisible() starts it.
    spinnerTween = Tweens::LocalRotateBy(spinnerRoot->GetTransform(), {0, 0, -360}, SpinnerPeriod)
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::Forever)
                       .SetRealTime()
                       .Keep()
                       .Pause();
}
