#pragma once

#include "engine/tween/Tween.h"
#include "screens/ads/AdsController.h"

class TextLabel;

/// The tab that offers double income for a video, and counts the boost down while it runs.
class AdsIncomeMultiplierButton : public AdsController {
public:
    Ref<GameObject> wiggleObject;
    Ref<TextLabel> timer;

    void Click();

protected:
    void Awake() override;
    void Update() override;
    bool CanShowOffer() const override;

private:
    void Show();
    void StartBoost();
    void SetTimer();
    void FollowBoost();
    bool IsTimerShown() const;

    Tween anim;
    float timerLabelUpdateTime = -1;
};
