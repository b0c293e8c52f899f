#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The round gauge of one parameter: its own level over the level that its holding gives it.
class ParameterWidgetView : public Component {
public:
    Ref<Image> icon;
    Ref<Image> sectorLevelImage;
    Ref<Image> levelImage;
    Ref<Image> holdingLevelImage;
    /// What divides the ring, by maximum level.
    Sprite sector3;
    Sprite sector4;
    Sprite sector5;
    Sprite sector6;
    Sprite sector7;

    /// Also stops the preview of every gauge. A maximum outside 3 to 7 keeps the ring's division.
    void SetData(const Sprite& image, float ownLevel, float actualLevel, float maximum);
    /// Previews one more level, over and over.
    void AnimatePlusOneLevel();

private:
    void Preview(Image& fill, float from, int tweenID) const;

    float level = 0;
    float holdingLevel = 0;
    float maxLevel = 0;
};
