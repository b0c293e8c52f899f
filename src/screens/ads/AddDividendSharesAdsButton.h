#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

/// Now and then offers free dividend shares for a video.
class AddDividendSharesAdsButton : public Component {
public:
    int delayShowCount = 10;
    Ref<GameObject> button;
    Ref<GameObject> wiggleObject;

    /// Every `delayShowCount`th call pops the button in, and the others hide it. A tap runs `action`.
    void UpdateButton(Callback<> action);
    void ShowClick();

protected:
    void Awake() override;

private:
    int showCount = 0;
    Callback<> showAdsAction;
};
