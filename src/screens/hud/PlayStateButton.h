#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

class Graphic;
class Image;
class SlicedFilledImage;

/// A ring that fills once for each economy tick, and then swaps colours with its background.
class PlayStateButton : public Component {
public:
    Ref<Image> playButtonImage;
    Ref<SlicedFilledImage> progressImage;
    Ref<Graphic> bgImage;
    /// Shown while the economy stands still.
    Sprite playSprite;
    /// Shown while it runs.
    Sprite pauseSprite;
    Color playColorOne;
    Color playColorTwo;
    Color pauseColor;

    void UpdateData();
    /// The player cannot stop the economy.
    void SwitchPlayStateClick() {}

private:
    void Start() override { UpdateData(); }
    void Update() override;

    float lastTimer = 0;
    bool colorState = false;
};
