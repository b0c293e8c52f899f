#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/wallet/Curr.h"

class Image;
class TextLabel;

/// One line of a list of rewards.
class CurrItem : public Component {
public:
    Ref<TextLabel> amountText;
    Ref<Image> icon;

    /// Gold and platina show as the whole number that the wallet would get.
    void SetData(float amount, Curr curr, const Sprite& image);
};
