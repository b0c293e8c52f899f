#pragma once

#include "screens/common/CanvasWidget.h"
#include "simulation/ports/WidgetViews.h"

class BounceUIObject;
class Button;
class SlicedFilledImage;
class TextLabel;

/// The card over the ingots factory, with its timer and the size of a batch.
class IngotsFactoryWidget : public CanvasWidget, public IngotsFactoryView {
public:
    Ref<GameObject> center;
    Ref<TextLabel> timerText;
    Ref<SlicedFilledImage> timerProgress;
    Ref<Button> mainButton;
    /// Shown while ingots wait to be collected.
    Ref<BounceUIObject> bounceUIObject;
    Ref<TextLabel> countText;

    void Init(GameObject& linkedGO) override;
    void UpdateValues(float restSeconds, float duration) override;
    void ShowRewardMarker(bool show) override;
    void SetCount(int count) override;
    void SetClickHandler(Callback<> handler) override;

private:
    void LateUpdate() override { PinTo(*center); }
};
