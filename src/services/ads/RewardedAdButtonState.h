#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

class Button;

/// Keeps a rewarded-video button clickable only while its ad is ready. Otherwise the button keeps its colours under a
/// dark overlay with a spinner, which takes the taps. AdsManager::BindRewardedButton() adds one.
class RewardedAdButtonState : public Component {
public:
    static constexpr const char* OverlayName = "RewardedAdLoadingOverlay";
    static constexpr float RefreshInterval = 0.25f;

    void Configure(Ref<Button> target, std::string targetPlacement, Callback<> unavailableAction);
    void RefreshNow();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsAdReady() const;
    void SetLoadingVisible(bool visible);
    void LoadingOverlayClick();
    void BuildOverlay();
    void BuildSpinner();

    Ref<Button> button;
    Ref<Button> overlayButton;
    Callback<> unavailableClickAction;
    std::string placement;
    Ref<GameObject> overlay;
    Ref<GameObject> spinnerRoot;
    Tween spinnerTween;
    bool configured = false;
    double nextRefreshTime = 0;
};
