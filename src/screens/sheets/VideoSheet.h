#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class Graphic;
class SlicedFilledImage;
class UiParticles;

/// What stands in for a rewarded video. Only time on the screen counts towards the reward.
class VideoSheet : public Component {
public:
    Ref<SlicedFilledImage> progress;
    Ref<Graphic> statusText;
    /// Shown once the reward is earned.
    Ref<GameObject> ending;
    Ref<UiParticles> confetti;

    void Play(float seconds, Callback<> onFinished, Callback<> onClosed);
    /// Destroys the sheet, whether or not it has finished.
    void CloseClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void Finish();

    float duration = 0;
    float watched = 0;
    Callback<> finished;
    Callback<> closed;
};
