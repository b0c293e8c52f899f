#pragma once

#include "engine/scene/Component.h"

class Image;
class SingleTimer;
class TextLabel;

/// Drives one timer by hand: each press of Q sets it a second shorter.
class TimerTestGO : public Component {
public:
    Ref<TextLabel> timerText;
    Ref<Image> progress;
    Ref<SingleTimer> timer;
    int duration = 20;

    void UpdateValues(float restSeconds, float totalSeconds);
    void EndTimer();

protected:
    void Start() override { UpdateValues(0, static_cast<float>(duration)); }
    void Update() override;
};
